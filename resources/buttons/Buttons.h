#pragma once
// The control-bar buttons' pictures (bitmaps 101..115) and captions (strings 901..915) of every
// program, compiled in. Each program has its caption column and its pictures by the table in
// buttons.txt; the pictures are vector drawings rendered sharp at any scale.
//
// A program chooses its column by its name (the application name given to InitProgram) or by
// SetButtonProgram(). It may replace a picture by compiling in its own drawing as the resource
// ":/buttons/override/1NN.svg" (for example ":/buttons/override/108.svg").
#include <QImage>
#include <QSizeF>
#include <QString>

namespace edu {

// The program whose buttons are used (empty: the application name).
void SetButtonProgram(const QString &program);
QString ButtonProgram();

// String resource 901..915 of the program; empty when the program has none.
QString ButtonCaption(int id);

// Bitmap resource 101..115 of the program, 80 x 80 design pixels rendered for deviceScale real
// pixels per design pixel (its pixel ratio is deviceScale); a null image when there is none.
QImage ButtonPicture(int id, double deviceScale = 1.0);
// The name of the drawing behind bitmap id ("level1", "gear", ...); empty when none.
QString ButtonPictureName(int id);

// One of the drawings by name at a design size (the top-ten table's "ok", ...).
QImage ButtonPictureNamed(const QString &name, QSizeF designSize, double deviceScale = 1.0);

} // namespace edu
