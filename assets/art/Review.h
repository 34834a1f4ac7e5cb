// Review pictures for people checking the artwork: the pictures at 1x and 3x and the sprite
// sheet with every image outlined and named (tumblor-reviewgen puts it atop the contact sheet).
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace tumblor::art {

struct SheetEntry {
    QRect rect;
    QString name;
};

void WriteReview(const QString& dir, const QImage& machine, const QImage& sheet,
                 const std::vector<SheetEntry>& entries);

}  // namespace tumblor::art
