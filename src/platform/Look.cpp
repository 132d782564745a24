/*
 * Derives fonts from the program's font faces and makes the Fusion style, with the program face at
 * ProgramPointSize, the look of the whole application.
 */
#include "Look.h"
#include <QApplication>

namespace zt {

QFont fontOf(FontFace face, const QFont& like)
{
    QFont font = like;
    font.setFamily(QString::fromLatin1(face.family));
    font.setStyleHint(face.fallback);
    return font;
}

void useProgramLook()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont font = fontOf(Faces::Program, QApplication::font());
    font.setPointSizeF(ProgramPointSize);
    QApplication::setFont(font);
}

} // namespace zt
