/*
 * Spreads the changed rows into a streaming texture, then draws black borders and the texture and
 * presents them. The texture keeps the picture between shows, and the spread's memory of it must
 * be dropped whenever the texture is replaced. The renderer is owned from construction on and
 * destroyed here.
 */
#include "platform/sdl/present/RendererPresent.h"

namespace sdl {

RendererPresent::~RendererPresent() {
  // The texture goes first: destroying the renderer also frees its textures, which would leave
  // texture_ dangling.
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
}

Size RendererPresent::OutputSize() const {
  Size size;
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  return size;
}

std::string RendererPresent::Name() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || info.name == nullptr) return {};
  return info.name;
}

bool RendererPresent::WaitsForVsync() const {
  SDL_RendererInfo info{};
  // The flags tell what the renderer really got, which can differ from what was asked for at its
  // creation.
  return SDL_GetRendererInfo(renderer_, &info) == 0 &&
         (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void RendererPresent::Show(const std::uint8_t* pixels, Size picture, const ColourTable& colours,
                           const Area& area, int firstRow, int lastRow) {
  if (texture_ == nullptr || textureSize_ != Size{area.width, area.height}) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    // 32-bit pixels without alpha, the usual format of a window.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 area.width, area.height);
    spread_.Forget();
    // texture_ is null here, so the next show tries to create it again.
    if (texture_ == nullptr) return;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    textureSize_ = {area.width, area.height};
  }
  // The texture sits at the area's place whatever it was spread for: its own size is what
  // counts.
  const Area inTexture{0, 0, area.width, area.height};
  const RowSpan rows = spread_.RowsToSpread(picture, inTexture, firstRow, lastRow);
  if (rows.count > 0) {
    const SDL_Rect changed{0, rows.first, area.width, rows.count};
    void* out = nullptr;
    int pitch = 0;
    // Locking only the changed rows makes `out` point at row rows.first, as Spread expects. Locked
    // memory is for writing only and need not hold the old pixels, so each locked row has to be
    // written in full.
    if (SDL_LockTexture(texture_, &changed, &out, &pitch) != 0) return;
    spread_.Spread(pixels, picture, colours, inTexture, rows, out, pitch);
    SDL_UnlockTexture(texture_);
  }

  const Size output = OutputSize();
  // Black around the picture: the strips left and right, or above and below, of the area.
  const SDL_Rect borders[2] = {
      area.x > 0 ? SDL_Rect{0, 0, area.x, output.height} : SDL_Rect{0, 0, output.width, area.y},
      area.x > 0
          ? SDL_Rect{area.x + area.width, 0, output.width - area.x - area.width, output.height}
          : SDL_Rect{0, area.y + area.height, output.width, output.height - area.y - area.height}};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderFillRects(renderer_, borders, 2);
  const SDL_Rect target{area.x, area.y, area.width, area.height};
  // Borders and texture are drawn even when no row was spread, because the back buffer's content
  // is not kept after a present.
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

bool RendererPresent::ReadBack(std::vector<std::uint32_t>& pixels, int& width, int& height) const {
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                              width * 4) == 0;
}

}  // namespace sdl
