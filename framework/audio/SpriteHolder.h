#pragma once
#include <string>

// A sprite loaded by path ("HeadSprite/HeadSprites/HeadSprite3"): the name an image shows.
struct SpriteHolder {
    std::string sprite;
};
