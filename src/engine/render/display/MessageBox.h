#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/threads/ChildProcess.h"

namespace Engine {

/// Shows `text`, fitted to a box that the desktop's usable area holds whole, in a message box of the desktop's, and
/// returns once the player has closed it. Needs no window or Runtime. Fails at once where there is no desktop, or SDL
/// has been told to draw offscreen. The box and its `title`, which may take long to find, come from a process of their
/// own: a SIGINT, SIGTERM or SIGHUP that comes while either is under way ends it and is handed back, so that a closing
/// session need not wait on it. Where a box could show, one that came earlier is handed back at once, and none shows.
Platform::SignalledRun ShowErrorBox(const std::function<std::string()>& title, const std::string& text);

/// How much text an error box may hold, in columns of a line and lines. A wide character, such as one of Chinese,
/// takes two columns, as the box draws it about twice as wide.
struct BoxText {
    size_t columns;
    size_t lines;
};

/// What a box may hold where the desktop's usable area is `width` by `height` pixels: no more than it can show whole,
/// its button with it, and no more than is read at a glance. The desktop draws the box in a font of its own, so this
/// allows for one larger than most.
BoxText BoxTextFor(int width, int height);

/// `bytes` wrapped to the box's columns. Where they take more lines than the box holds, their quotes, such as the
/// names of files that Platform::QuotedPath writes, are cut in their middles with "…", each to the same width, the
/// widest that lets the whole fit, so that what is said of them shows, and both ends of a path. Where even quotes of
/// a few columns leave too much, the text is cut short with a last line "…" to say so. The whole of a reason is told
/// on the terminal too.
std::string FitToBox(std::string_view bytes, BoxText box);

/// `bytes` with each of its lines broken between words so that none takes more than `width` columns. A word longer
/// than that is broken where it reaches the width. A byte that is not UTF-8, such as one in a file's name, is written
/// as \xHH, where the box would end the text.
std::string WrapText(std::string_view bytes, size_t width);

}  // namespace Engine
