#pragma once

#include "ui/pictures/picture_description.h"

namespace ui::pictures {

/// `picture`, laid out to read right to left, as the mirror of itself that reads from the left:
/// each item mirrored across the picture, each right-to-left text read left to right from its
/// place's left edge. Texts that read left to right already (a name, a number) keep their
/// alignment; shapes keep their top-to-bottom shading.
PictureDescription read_from_the_left(PictureDescription picture);

/// `picture` with each text that its place cannot hold whole drawn smaller, down to a size still
/// read with ease: a translation may be longer than the words the place was made for.
PictureDescription fitted(PictureDescription picture);

}  // namespace ui::pictures
