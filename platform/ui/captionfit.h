#pragma once

class QWidget;

namespace ui {

// Gives every check box and uncentred label of the window the width its
// caption needs in the window's font (wider than the forms' font). A caption
// grows away from what it names (a right-aligned one leftwards, the others
// rightwards) up to a few pixels short of the next control or of the
// window's left edge; what still does not fit there is condensed. No other
// control moves. Returns the right edge of the rightmost control, so that
// the window can grow to hold a caption that grew to the right.
int fitcaptions(QWidget& window);

} // namespace ui
