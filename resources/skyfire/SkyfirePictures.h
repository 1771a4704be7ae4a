#pragma once
// Pictures of the shooting game, drawn from vector sources at whatever size they are shown:
// the window's background, the plane, the player's ship, the rules picture over the play area
// and the icons of the score and the waves.
#include <QImage>
#include <QSize>

namespace skyfire {

QImage BackgroundPicture(QSize size = QSize(640, 480));
// The plain plane (34 x 36 of its own), without a character.
QImage PlanePicture(QSize size = QSize(34, 36));
QImage ShipPicture(QSize size = QSize(32, 32));
QImage RulePicture(QSize size = QSize(425, 432));
QImage ScoreIcon(QSize size = QSize(32, 32));
QImage PassIcon(QSize size = QSize(32, 32));

} // namespace skyfire
