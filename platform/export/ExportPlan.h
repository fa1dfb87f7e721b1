#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/export/Catalogue.h"

namespace exporter {

// Running pictures are exported as stills after these numbers of passes.
inline constexpr std::array<int, 3> kStillPasses = {0, 120, 240};

// One file (or, for a text screen, pair of files) the export writes.
struct PlannedPicture {
  int number = 0;    // catalogue order, from 0
  std::string key;   // as in the catalogue
  std::string name;  // the catalogue's name, for a still with its passes
  std::string keys;  // the whole key script from the program's start
  ScreenKind kind = ScreenKind::Graphics;
  int width = 0;  // 0: the command line makes the picture impossible
  int height = 0;
  int exitCode = 0;
  bool freeFormat = false;  // as in the drawing
};

// Every picture of the catalogue in every drawing, running pictures as their stills, in
// catalogue order. `pace` is the pace of the runs (passes per second).
std::vector<PlannedPicture> PlanExport(std::span<const CataloguePicture> catalogue, int pace);

// `<key>-<name>-<W>x<H>`, without the size for an impossible picture: what names a picture
// whatever its place in the catalogue.
std::string PictureName(const PlannedPicture& picture);

// `<NN>-` and the picture's name, NN with two digits (more when `count` needs them): the catalogue
// order that sorts the files on a media player.
std::string FileStem(const PlannedPicture& picture, std::size_t count);

// The pause after the last key, in whole ms, that makes a headless run end at the key test of a
// running picture that follows `passes` passes after its first. The picture waits `passWaitMs`
// before each key test; the key tests are paced to at most `pace` per second.
int StillWaitMs(int passes, int passWaitMs, int pace);

}  // namespace exporter
