#pragma once

#include <QQuickItem>
#include <QStringList>
#include <vector>

#include "tests/robot/rig.h"

// How the rig looks at the stage.
namespace robot::sight {

// Those that are shown, whether or not a list has scrolled them out of view, in the order of the item tree.
std::vector<QQuickItem*> Matches(const Target& target);
// The part of it that is within the canvas and every clip, in canvas units.
QRectF VisiblePart(const QQuickItem* item);
bool IsInView(const QQuickItem* item);
QStringList TextsIn(QQuickItem* item);
// The objectNames of all that is shown.
QStringList NamesShown();

// Why a tap at the middle of its visible part would not work; empty when it would.
QString Obstacle(QQuickItem* item);
std::vector<QQuickItem*> Controls();

QString Describe(const Target& target);
QString Describe(const QQuickItem* item);

}  // namespace robot::sight
