#pragma once

namespace vantro {

// The calling thread in a single-threaded COM apartment for as long as this lives, as the shell
// (ShellExecuteW may hand the address to a shell extension) and the common file dialogs expect
// on the thread that shows the windows.
class ComApartment {
 public:
  ComApartment();
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

  // False when the thread already had another kind of apartment; it is then left as it was.
  bool entered() const { return entered_; }

 private:
  bool entered_ = false;
};

}  // namespace vantro
