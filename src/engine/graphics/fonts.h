#pragma once

namespace engine {

/// The installed fonts and the glyphs drawn from them so far.
class Fonts {
public:
    Fonts();
    ~Fonts();
};

}  // namespace engine
