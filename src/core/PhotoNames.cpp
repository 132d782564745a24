#include "PhotoNames.h"
#include <QStringBuilder>

namespace zt {

// Built in one piece: a window names every pupil's picture when it loads.
QString PictureName(const QString& surname, const QString& firstName, const QString& birthDate)
{
    const QStringView date(birthDate);
    return surname % QLatin1Char('_') % firstName % QLatin1Char('_') % date.left(2) % date.mid(3, 2) % date.right(4);
}

} // namespace zt
