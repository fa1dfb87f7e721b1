#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/kernel/tests/FuzzCalls.h"

namespace kernel::testing {

struct Difference {
  std::size_t call;  // index of the call after which it showed
  std::string what;
};

// Runs the calls on three sides from a fresh start and compares them after every call: the
// kernel as it is; a kernel that knows nothing of its frame (before every call a pixel set to
// every colour and back makes it forget what it kept, and its texts are drawn glyph by glyph
// under a text probe); and ReferenceDrawing, which draws lines, rectangles, pixels and fills
// itself and sets the probe's strokes of every text. Every pixel, the palette and the drawing
// state must agree. Returns the first difference.
std::optional<Difference> RunDifferential(std::span<const Call> calls);

// The shortest list of calls found by leaving out ever smaller runs of calls while `fails`
// still holds; `calls` fails to begin with.
std::vector<Call> Shrink(std::vector<Call> calls,
                         const std::function<bool(std::span<const Call>)>& fails);

// The calls one to a line, for a report.
std::string ListCalls(std::span<const Call> calls);

// The report of the first difference in the `count` random calls of `seed`, with the calls shrunk
// to those that still show a difference; nullopt where there is none.
std::optional<std::string> CheckSeed(std::uint64_t seed, std::size_t count);

}  // namespace kernel::testing
