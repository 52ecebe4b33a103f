// The file functions on POSIX systems; file_text_windows.cpp has their Windows twins.
#ifndef _WIN32

#include "core/config/file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <new>

namespace vantro {
namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // The source is left at -1, so only one object closes the descriptor; createTemporary returns
  // its Descriptor this way.
  Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now and reports whether the close (which may flush) succeeded.
  bool close() {
    const int fd = fd_;
    // The field is cleared before the close, so the destructor never closes it a second time,
    // whether or not the close succeeds.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      // An interrupted write is retried, and a short write loops on the rest.
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The file a write lands in: the target of a symbolic link, so the link itself survives.
std::string writeTarget(const std::string& path) {
  struct stat info {};
  // Only a link is resolved; any other path, or one lstat cannot read, is written as given.
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                       &std::free);
  // realpath follows the whole chain of links. A dangling link cannot be resolved, and the link's
  // own path is then used.
  return resolved ? std::string(resolved.get()) : path;
}

std::string baseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Opens a new, unused temporary file in `folder`; its name goes to `tempPath`.
Descriptor createTemporary(const std::string& folder, const std::string& name,
                           std::string& tempPath) {
  // The name is ".<name>.tmp<pid>-<attempt>", for example ".Quillet.ini.tmp1234-0", in the
  // target's own folder, so the rename stays within one file system. The root "/" is not doubled.
  const std::string prefix =
      (folder.empty() ? std::string() : (folder == "/" ? folder : folder + "/")) + "." + name +
      ".tmp" + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = prefix + std::to_string(attempt);
    // O_EXCL fails on an existing name, so another file is never taken over; the umask narrows
    // 0666.
    Descriptor fd(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    // Only a name clash moves on to the next attempt; any other error returns the invalid
    // descriptor at once.
    if (fd.valid() || errno != EEXIST) return fd;
  }
  return Descriptor(-1);
}

}  // namespace

FileText readFileText(const std::string& path) {
  FileText result;
  // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer; the type check below then
  // rejects it.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.valid()) {
    result.status =
        (errno == ENOENT || errno == ENOTDIR) ? FileReadStatus::Missing : FileReadStatus::Failed;
    return result;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    result.status = FileReadStatus::Failed;
    return result;
  }
  const std::size_t size = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
  return readAllChunks(
      [&fd](char* buffer, std::size_t capacity) -> long {
        for (;;) {
          const ssize_t got = ::read(fd.get(), buffer, capacity);
          // Interrupted reads are retried; every other error becomes the -1 that readAllChunks
          // expects.
          if (got >= 0 || errno != EINTR) return got < 0 ? -1 : static_cast<long>(got);
        }
      },
      size);
}

bool replaceFileAtomically(const std::string& path, std::string_view contents) {
  const std::string target = writeTarget(path);
  const std::string folder = parentFolder(target);

  struct stat old {};
  // stat follows links, but target is already resolved. Anything other than a regular file is
  // refused.
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && !S_ISREG(old.st_mode)) return false;

  std::string tempPath;
  Descriptor fd = createTemporary(folder, baseName(target), tempPath);
  if (!fd.valid()) return false;

  bool ok = true;
  if (replacing) {
    // The owner first: changing it may clear set-id bits, which the mode then restores.
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      // A failure to hand the file to its old owner is tolerated, since an unprivileged process
      // usually cannot.
      [[maybe_unused]] const int ignored = ::fchown(fd.get(), old.st_uid, old.st_gid);
    }
    // 07777 keeps the permission, set-id and sticky bits and drops the file type.
    ok = ::fchmod(fd.get(), old.st_mode & 07777) == 0;
  }
  ok = ok && writeAll(fd.get(), contents) && ::fsync(fd.get()) == 0;
  // The descriptor is closed even after a failed write, and a failed close also fails the save.
  ok = fd.close() && ok;
  // rename swaps the name over in one step, so readers see either the old or the new file.
  ok = ok && ::rename(tempPath.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(tempPath.c_str());
    return false;
  }
  // Makes the rename itself durable; the new file is in place either way.
  Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
  return true;
}

bool createFolders(const std::string& folder) {
  if (folder.empty()) return false;
  // The search starts at index 1, so an absolute path's leading slash gives no empty part. For
  // "/a/b" the loop makes "/a" and then "/a/b"; npos takes the whole path on the last pass.
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    // Any mkdir failure is forgiven when the part is already a folder; a part that exists as
    // something else stops the walk.
    if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      struct stat info {};
      if (::stat(part.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    }
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace vantro

#endif
