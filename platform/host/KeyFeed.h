#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/host/KeyScript.h"
#include "platform/host/KeyScriptFile.h"

namespace host {

// The steps a run types, one at a time: a script held parsed (--keys) or one read from a file
// as the run goes (--keys-file).
class KeyFeed {
 public:
  explicit KeyFeed(KeyScript script = {}, std::shared_ptr<KeyScriptFile> file = nullptr);

  // The next step, or nullptr when none is left; the same step until Take.
  const ScriptStep* Next();
  // The next step, taken (Next must have given one).
  ScriptStep Take();
  // The pause of `wait=` tokens after the last key, once Next has given nullptr.
  std::int64_t TrailingPauseMicros() const;

 private:
  KeyScript script_;
  std::size_t next_ = 0;
  std::shared_ptr<KeyScriptFile> file_;
};

}  // namespace host
