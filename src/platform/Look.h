#pragma once
#include <QFont>

namespace zt {

// A family the windows were laid out in, from the fonts the install scripts put on every machine,
// and the kind of font to fall back to where it is missing all the same.
struct FontFace {
    const char* family;
    QFont::StyleHint fallback;
};

namespace Faces {
inline constexpr FontFace Program{"DejaVu Sans", QFont::SansSerif};
inline constexpr FontFace ArialMetrics{"Liberation Sans", QFont::SansSerif};
inline constexpr FontFace FixedPitch{"DejaVu Sans Mono", QFont::TypeWriter};
} // namespace Faces

inline constexpr double ProgramPointSize = 9;

// The face in the size and weight of the given font.
QFont fontOf(FontFace face, const QFont& like);

// Fusion and the program's face for every widget and dialog: the captions fit their controls
// whichever fonts the machine or the desktop prefers.
void useProgramLook();

} // namespace zt
