#include "platform/sdl/linux/NoDisplayReason.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace sdl {
namespace {

// The file's group, "" for root's: joining that is no advice to give.
std::string GroupOf(const std::filesystem::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0 || status.st_gid == 0) return "";
  const group* entry = getgrgid(status.st_gid);
  return entry != nullptr ? entry->gr_name : std::to_string(status.st_gid);
}

std::vector<ConsoleDevice> Devices(const std::filesystem::path& folder, std::string_view prefix,
                                   int mode) {
  std::vector<ConsoleDevice> devices;
  std::error_code error;
  // Stepped with an error code: a folder that cannot be read on ends the list, not the run.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    devices.push_back(
        {entry->path().string(), access(entry->path().c_str(), mode) == 0, GroupOf(entry->path())});
  }
  std::sort(devices.begin(), devices.end(),
            [](const ConsoleDevice& a, const ConsoleDevice& b) { return a.path < b.path; });
  return devices;
}

bool AnyUsable(const std::vector<ConsoleDevice>& devices) {
  return std::any_of(devices.begin(), devices.end(),
                     [](const ConsoleDevice& device) { return device.usable; });
}

// The groups of the devices, each once: {"video", "input"}.
std::vector<std::string> Groups(const std::vector<const ConsoleDevice*>& devices) {
  std::vector<std::string> groups;
  for (const ConsoleDevice* device : devices) {
    if (!device->group.empty() &&
        std::find(groups.begin(), groups.end(), device->group) == groups.end()) {
      groups.push_back(device->group);
    }
  }
  return groups;
}

std::string Joined(const std::vector<std::string>& words, std::string_view between) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : std::string(between)) + word;
  return text;
}

// The words of a library's message on one line, its control characters dropped.
std::string OneLine(std::string_view text) {
  std::string line;
  bool blank = false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r') {
      blank = true;
      continue;
    }
    if (byte < 0x20 || byte == 0x7F) continue;
    if (blank && !line.empty()) line += ' ';
    blank = false;
    line += c;
  }
  return line;
}

}  // namespace

ConsoleDevices FindConsoleDevices(const std::filesystem::path& dev) {
  return {Devices(dev / "dri", "card", R_OK | W_OK), Devices(dev / "input", "event", R_OK)};
}

std::string ConsoleProblem(const ConsoleDevices& devices) {
  if (devices.cards.empty()) return "there is no /dev/dri/card* for the console's KMS/DRM graphics";
  if (devices.inputs.empty()) return "there is no /dev/input/event* for the console's keyboard";
  std::vector<std::string> closed;
  std::vector<const ConsoleDevice*> toJoin;
  if (!AnyUsable(devices.cards)) {
    closed.push_back(devices.cards.front().path);
    toJoin.push_back(&devices.cards.front());
  }
  if (!AnyUsable(devices.inputs)) {
    closed.push_back("/dev/input/event*");
    toJoin.push_back(&devices.inputs.front());
  }
  if (closed.empty()) return "";
  std::string text =
      "the console's " + Joined(closed, " and ") +
      (closed.size() == 1 && toJoin.front() == &devices.cards.front() ? " is" : " are") +
      " not accessible";
  const std::vector<std::string> groups = Groups(toJoin);
  if (groups.empty()) return text;
  return text + "; join the group" + (groups.size() > 1 ? "s " : " ") + Joined(groups, " and ") +
         " with sudo usermod -aG " + Joined(groups, ",") + " \"$USER\" and log in again";
}

std::string NoVideoDriverReason(WaylandDisplay wayland, std::string_view x11,
                                std::string_view console, std::string_view librarySaid) {
  std::vector<std::string> tried;
  if (!wayland.name.empty() && wayland.noKeyboard) {
    tried.push_back("the Wayland display \"" + std::string(wayland.name) +
                    "\" offers no keyboard (no input seat)");
  } else if (!wayland.name.empty()) {
    tried.push_back("the Wayland display \"" + std::string(wayland.name) +
                    "\" could not be reached" +
                    (wayland.runtimeDirMissing ? " without XDG_RUNTIME_DIR" : ""));
  }
  if (!x11.empty()) {
    tried.push_back("the X display \"" + std::string(x11) + "\" could not be opened");
  }
  if (tried.empty()) {
    tried.push_back("no X or Wayland display is named (DISPLAY and WAYLAND_DISPLAY are not set)");
  }
  if (const std::string said = OneLine(librarySaid); !said.empty()) {
    tried.back() += ": \"" + said + "\"";
  }
  tried.push_back(console.empty()
                      ? "the console's KMS/DRM graphics did not start, perhaps held by a desktop "
                        "or another program"
                      : std::string(console));
  return Joined(tried, "; ");
}

}  // namespace sdl
