#pragma once
// The question picture and the pieces cut from it, drawn at the window's scale (real pixels
// per design pixel): the picture is the hidden picture box picText (4995 x 4695 twips, light
// grey) with a red circle and the character in the Kai face at 249.6 points at its top-left;
// a piece is one grid cell of it on the scratch box picTemp (the cell with 30 twips of room),
// framed in black; the piece picked first wears a red frame three pixels wide.
#include "games/phonics/rules/PieceGame.h"
#include <QImage>
#include <QSizeF>
#include <array>

namespace phonics {

constexpr double PicTextWidth = 4995, PicTextHeight = 4695;   // twips, borderless

QImage QuestionPicture(QChar ch, double scale);
// The slot pictures of a question: entry i shows piece tags[i], for the grid's shown slots.
std::array<QImage, PieceGame::MaxSlots> CutPieces(const QImage &question, const GridLayout &grid,
                                                  const std::array<int16_t, PieceGame::MaxSlots> &tags,
                                                  double scale);
// A piece's picture with the red frame of the first pick.
QImage PickedPicture(const QImage &piece, double scale);

} // namespace phonics
