#pragma once

#include <QImage>
#include <QString>

// The program's image list, drawn in code: full colour with alpha.
namespace MyImages {

enum Index { Add = 0, SmallIcon = 1, Action = 2, ActionDone = 3, Analysis = 4, Count = 5 };

const QImage& get(Index index);
QString name(Index index);

// The picture of smallIcon drawn at `size` pixels (the desktop's icons).
QImage programIcon(int size);

inline const QImage& add()
{
    return get(Add);
}
inline const QImage& smallIcon()
{
    return get(SmallIcon);
}
inline const QImage& action()
{
    return get(Action);
}
inline const QImage& actionDone()
{
    return get(ActionDone);
}
inline const QImage& analysis()
{
    return get(Analysis);
}

} // namespace MyImages
