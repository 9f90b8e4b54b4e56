// What the X window manager does to a top-level window's frame, asked before
// the window is mapped, so it is shown at its final size and place at once.
// Off X11 (Wayland, offscreen) every function returns "unknown" or does nothing.
#pragma once

#include <QMargins>
#include <cstdint>
#include <optional>

class QWindow;

namespace vantrel::ui {

// The frame the window manager will draw around `window` (not mapped yet):
//   no window manager running          -> QMargins() (no frame at all)
//   a manager that answers the request -> its frame, e.g. left 1 top 20 right 1 bottom 1
//   a manager that does not, or no X11 -> nullopt: known only once mapped
// Waits up to a second for the answer.
std::optional<QMargins> Expected_Frame_Margins(QWindow& window);

// The Motif window-manager hints: which decorations the frame has and which
// functions the window manager offers. Unlike Qt's own hints, nothing is left
// unsaid, so a manager cannot read an omission as "everything".
namespace motif {
inline constexpr std::uint32_t kFunction_Move = 1u << 2;
inline constexpr std::uint32_t kDecoration_Border = 1u << 1;
inline constexpr std::uint32_t kDecoration_Title = 1u << 3;
}  // namespace motif
void Set_Motif_Hints(QWindow& window, std::uint32_t functions, std::uint32_t decorations);

}  // namespace vantrel::ui
