#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h.
#include <shellapi.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/StopSignal.h"
#include "platform/launcher/ProgramConsole.h"

namespace launcher {
namespace {

std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size,
                        nullptr, nullptr);
  return text;
}

// The length of the complete UTF-8 characters at the start of `text`: a character cut by the
// end of a buffer waits for the rest of its bytes.
std::size_t CompleteLength(std::string_view text) {
  std::size_t lead = text.size();
  int continuation = 0;
  while (lead > 0 && continuation < 3 &&
         (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80) {
    --lead;
    ++continuation;
  }
  if (lead == 0) return text.size();
  const auto first = static_cast<unsigned char>(text[lead - 1]);
  const int needed = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
  return needed > continuation ? lead - 1 : text.size();
}

// Hands the UTF-8 text written to it to a console as UTF-16, so that the console shows it
// whatever its code page.
class ConsoleBuffer : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) { setp(bytes_, bytes_ + kSize); }
  bool Wrote() const { return wrote_; }

 protected:
  int_type overflow(int_type c) override {
    if (!WriteOut()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return WriteOut() ? 0 : -1; }

 private:
  static constexpr int kSize = 4096;

  bool WriteOut() {
    const std::string_view held(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    const std::size_t complete = CompleteLength(held);
    bool written = true;
    if (complete > 0) {
      const int size =
          ::MultiByteToWideChar(CP_UTF8, 0, held.data(), static_cast<int>(complete), wide_, kSize);
      for (int done = 0; done < size && written;) {
        DWORD count = 0;
        written = ::WriteConsoleW(console_, wide_ + done, static_cast<DWORD>(size - done), &count,
                                  nullptr) != 0;
        done += static_cast<int>(count);
      }
      wrote_ = true;
    }
    const std::size_t rest = held.size() - complete;
    std::memmove(bytes_, held.data() + complete, rest);
    setp(bytes_, bytes_ + kSize);
    pbump(static_cast<int>(rest));
    return written;
  }

  HANDLE console_;
  char bytes_[kSize];
  wchar_t wide_[kSize];
  bool wrote_ = false;
};

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         ::GetConsoleMode(handle, &mode) != 0;
}

// stdout or stderr: through a ConsoleBuffer on a console, else as bytes (no CR added before LF,
// as on Linux).
struct Stream {
  Stream(std::ostream& stream, std::FILE* file, DWORD which) : stream_(stream) {
    const HANDLE handle = ::GetStdHandle(which);
    if (IsConsole(handle)) {
      buffer_.emplace(handle);
      previous_ = stream_.rdbuf(&*buffer_);
    } else if (::_fileno(file) >= 0) {  // a program without a console may have no stdout
      ::_setmode(::_fileno(file), _O_BINARY);
    }
  }
  ~Stream() {
    if (!buffer_) return;
    stream_.flush();
    stream_.rdbuf(previous_);
  }
  bool Wrote() const { return buffer_ && buffer_->Wrote(); }

  std::ostream& stream_;
  std::optional<ConsoleBuffer> buffer_;
  std::streambuf* previous_ = nullptr;
};

// Whether the console is the program's own: started by double-click, it closes with the
// program. Only a console that can give a key can wait for one.
bool ConsoleIsOwn() {
  DWORD processes[2] = {};
  return ::GetConsoleProcessList(processes, 2) == 1 && IsConsole(::GetStdHandle(STD_INPUT_HANDLE));
}

void WaitForKey() {
  std::cout << "\nPress a key to close this window." << std::flush;
  const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
  ::FlushConsoleInputBuffer(input);
  for (;;) {
    INPUT_RECORD record{};
    DWORD count = 0;
    if (::ReadConsoleInputW(input, &record, 1, &count) == 0) return;
    if (count == 1 && record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) return;
  }
}

}  // namespace

// Both streams for the life of the program's main.
struct ProgramConsole::State {
  Stream out{std::cout, stdout, STD_OUTPUT_HANDLE};
  Stream err{std::cerr, stderr, STD_ERROR_HANDLE};
};

ProgramConsole::ProgramConsole() : state_(std::make_unique<State>()) {}

ProgramConsole::~ProgramConsole() {
  std::cout.flush();
  std::cerr.flush();
  // A closed console ends the process in any case.
  const bool closing = host::StopIsUrgent();
  if ((state_->out.Wrote() || state_->err.Wrote()) && !closing && ConsoleIsOwn()) WaitForKey();
}

std::vector<std::string> ProgramConsole::Words(int, char**) const {
  std::vector<std::string> words;
  int count = 0;
  LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) return words;
  for (int i = 1; i < count; ++i) words.push_back(Utf8(wide[i]));
  ::LocalFree(wide);
  return words;
}

bool ProgramConsole::ErrorsOnTerminal() const {
  return IsConsole(::GetStdHandle(STD_ERROR_HANDLE));
}

}  // namespace launcher
