// A font as the framework describes it: the font a control draws its text
// with, and what the font dialog starts from and gives back.
#pragma once
#include <string>

namespace dv {

struct FontDescription {
    std::string face;        // empty: the host's default font
    int height = 0;          // character cell height in pixels; 0: default
    int weight = 400;        // 400 normal, 700 bold
    bool italic = false;
    bool fixed_pitch = false;
    bool operator==(const FontDescription& o) const {
        return face == o.face && height == o.height && weight == o.weight && italic == o.italic &&
               fixed_pitch == o.fixed_pitch;
    }
    bool operator!=(const FontDescription& o) const { return !(*this == o); }
};

// What the font dialog offers (the common font dialog's flags).
enum : unsigned {
    CF_SCREENFONTS = 0x1,
    CF_INITTOLOGFONTSTRUCT = 0x40,
    CF_EFFECTS = 0x100,
    CF_SCRIPTSONLY = 0x400,
    CF_FIXEDPITCHONLY = 0x4000,
};

struct FontDialogRequest {
    FontDescription initial;
    unsigned flags = CF_SCREENFONTS;
};

}  // namespace dv
