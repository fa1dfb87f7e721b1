/*
 * Forwards to the script file when one is set, else walks the parsed steps by index.
 */
#include "platform/host/KeyFeed.h"

#include <utility>

namespace host {

KeyFeed::KeyFeed(KeyScript script, std::shared_ptr<KeyScriptFile> file)
    : script_(std::move(script)), file_(std::move(file)) {}

const ScriptStep* KeyFeed::Next() {
  if (file_) return file_->Next();
  return next_ < script_.steps.size() ? &script_.steps[next_] : nullptr;
}

ScriptStep KeyFeed::Take() {
  if (file_) return file_->Take();
  // Moves the step out; the advanced index never returns to the emptied entry.
  return std::move(script_.steps[next_++]);
}

std::int64_t KeyFeed::TrailingPauseMicros() const {
  return file_ ? file_->TrailingPauseMicros() : script_.trailingPauseMicros;
}

}  // namespace host
