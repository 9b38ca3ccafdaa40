#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/log.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

// Closes a descriptor when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failing close is seen.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool WriteFully(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

// A name beside the target that no other writer of this process or another one picks at the same time.
fs::path TemporaryBeside(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    // Built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) on a literal + std::string here.
    std::string name(1, '.');
    name += path.filename().string();
    name += ".tmp.";
    name += std::to_string(::getpid());
    name += '.';
    name += std::to_string(counter++);
    return path.parent_path() / name;
}

bool Fail(const fs::path& path, const char* step, int error) {
    std::string message = "Files: cannot write ";
    message += path.string();
    message += " (";
    message += step;
    message += ": ";
    message += std::strerror(error);
    message += ')';
    Log::Error(message);
    return false;
}

// Writes and flushes the temporary; the caller renames it or removes it.
bool WriteTemporary(const fs::path& temporary, std::span<const uint8_t> bytes, const fs::path& path) {
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (file.get() < 0) return Fail(path, "open", errno);
    if (!WriteFully(file.get(), bytes)) return Fail(path, "write", errno);
    if (::fsync(file.get()) != 0) return Fail(path, "flush", errno);
    if (!file.Close()) return Fail(path, "close", errno);
    return true;
}

// The rename itself is durable only once the folder's entry is flushed too.
void FlushFolder(const fs::path& folder) {
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0) ::fsync(directory.get());
}
}  // namespace

namespace Files {

bool WriteAtomic(const fs::path& path, std::span<const uint8_t> bytes) {
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return Fail(path, "create folder", error.value());
    const fs::path temporary = TemporaryBeside(folder / path.filename());
    if (!WriteTemporary(temporary, bytes, path)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return Fail(path, "rename", renameError);
    }
    FlushFolder(folder);
    return true;
}

std::optional<std::vector<uint8_t>> ReadAll(const fs::path& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    struct stat info {};
    if (::fstat(file.get(), &info) == 0) bytes.reserve(static_cast<size_t>(info.st_size));
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return bytes;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}

}  // namespace Files

}  // namespace engine
