#include "ui/win32/com_apartment.h"

#include <objbase.h>

namespace vantro {

ComApartment::ComApartment() {
  // Without the old DDE, which nothing here uses and which slows the shell down.
  const HRESULT result =
      ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  entered_ = SUCCEEDED(result);
}

ComApartment::~ComApartment() {
  if (entered_) ::CoUninitialize();
}

}  // namespace vantro
