// SPDX-License-Identifier: GPL-3.0-or-later
#include "staunton.h"

#include <stdexcept>
#include <string>

namespace pictures {

namespace {

constexpr double Middle = FrameUnits / 2;

// The wide foot every piece stands on: a plinth whose top edge rounds into its sides.
QPainterPath Plinth(double halfWidth, double height) {
    const double left = Middle - halfWidth, right = Middle + halfWidth, top = BaseLine - height;
    QPainterPath path;
    path.moveTo(left, BaseLine);
    path.lineTo(right, BaseLine);
    path.cubicTo(right, top + 0.4 * height, right - 2, top, right - 6, top);
    path.lineTo(left + 6, top);
    path.cubicTo(left + 2, top, left, top + 0.4 * height, left, BaseLine);
    path.closeSubpath();
    return path;
}

// A flat ring around the piece (a collar or the ring above the plinth), its top at top.
QPainterPath Ring(double top, double halfWidth, double height) {
    QPainterPath path;
    path.addRoundedRect(Middle - halfWidth, top, 2 * halfWidth, height, height / 2, height / 2);
    return path;
}

// The waisted stem between the ring above the plinth and a collar: narrow at the top,
// widening with hollow sides towards the foot.
QPainterPath Stem(double top, double topHalf, double bottom, double bottomHalf) {
    const double height = bottom - top;
    QPainterPath path;
    path.moveTo(Middle - topHalf, top);
    path.cubicTo(Middle - topHalf, top + 0.45 * height, Middle - bottomHalf + 2,
                 bottom - 0.25 * height, Middle - bottomHalf, bottom);
    path.lineTo(Middle + bottomHalf, bottom);
    path.cubicTo(Middle + bottomHalf - 2, bottom - 0.25 * height, Middle + topHalf,
                 top + 0.45 * height, Middle + topHalf, top);
    path.closeSubpath();
    return path;
}

QPainterPath Ball(double centreX, double centreY, double radius) {
    QPainterPath path;
    path.addEllipse(QPointF(centreX, centreY), radius, radius);
    return path;
}

// The ring above the plinth, where the stem of every piece but the knight begins.
QPainterPath FootRing(double halfWidth) {
    return Ring(BaseLine - 14, halfWidth, 6);
}

// King: a tall stem, a cup-shaped head with a domed top and a cross on it.
PieceShape King() {
    QPainterPath cross;
    cross.addRect(46.4, 7.5, 7.2, 21);
    cross.addRect(40.5, 12, 19, 6.8);
    QPainterPath head;
    head.moveTo(40, 48);
    head.cubicTo(35, 42, 28.5, 38, 28.5, 31.5);
    head.cubicTo(28.5, 21.5, 71.5, 21.5, 71.5, 31.5);
    head.cubicTo(71.5, 38, 65, 42, 60, 48);
    head.closeSubpath();
    return {{cross.simplified(), head, Stem(49, 10, 79, 20), Ring(44.5, 18, 6.5), FootRing(24),
             Plinth(30, 9)},
            {},
            {}};
}

// Queen: a coronet of five points, each with a small ball, the middle one crowned by a
// larger ball.
PieceShape Queen() {
    constexpr double tipX[5] = {26.5, 38, 50, 62, 73.5};
    constexpr double tipY[5] = {30, 26.5, 24.5, 26.5, 30};
    QPainterPath coronet;
    coronet.moveTo(40.5, 54);
    coronet.cubicTo(36.5, 46, 30, 38, tipX[0], tipY[0]);
    for (int i = 1; i < 5; ++i) {
        coronet.lineTo((tipX[i - 1] + tipX[i]) / 2, 39 - (i == 2 || i == 3 ? 1.5 : 0));
        coronet.lineTo(tipX[i], tipY[i]);
    }
    coronet.cubicTo(70, 38, 63.5, 46, 59.5, 54);
    coronet.closeSubpath();
    PieceShape shape;
    for (int i = 0; i < 5; ++i)
        if (i != 2) shape.Parts.push_back(Ball(tipX[i], tipY[i] - 1.5, 3.8));
    shape.Parts.push_back(Ball(50, 19.5, 5.2));
    shape.Parts.push_back(coronet);
    for (const QPainterPath& part :
         {Stem(56, 10, 79, 20), Ring(51.5, 17.5, 6.5), FootRing(24), Plinth(30, 9)})
        shape.Parts.push_back(part);
    return shape;
}

// Bishop: a mitre with its slit, a small ball on top.
PieceShape Bishop() {
    QPainterPath mitre;
    mitre.moveTo(50, 25.5);
    mitre.cubicTo(38.5, 32, 31.5, 41, 35, 51);
    mitre.cubicTo(36.5, 56.5, 63.5, 56.5, 65, 51);
    mitre.cubicTo(68.5, 41, 61.5, 32, 50, 25.5);
    mitre.closeSubpath();
    QPainterPath slit;
    slit.moveTo(59.5, 34);
    slit.lineTo(47.5, 46.5);
    return {{Ball(50, 24, 4.4), mitre, Stem(58, 9.5, 79, 20), Ring(53, 17, 6.5), FootRing(24),
             Plinth(30, 9)},
            slit,
            {}};
}

// Knight: a horse's head facing left, the mane down the back of its neck.
PieceShape Knight() {
    QPainterPath head;
    head.moveTo(28, 84);
    head.cubicTo(24, 76, 30, 70, 39, 65);       // chest up to the throat
    head.cubicTo(34, 62.5, 27, 66, 20.5, 65.5); // under the jaw to the chin
    head.cubicTo(15.5, 65, 11.5, 61.5, 12, 57); // lips and muzzle
    head.cubicTo(17, 49, 25, 38, 31, 32);       // the long bridge of the nose up to the brow
    head.lineTo(37, 26.5);                      // forehead
    head.lineTo(41.5, 18.5);                    // ear
    head.lineTo(46, 27);
    head.cubicTo(57, 25.5, 70, 33, 73.5, 46.5); // poll and crest
    head.cubicTo(77, 58, 77, 72, 74.5, 84);     // the back of the neck
    head.closeSubpath();
    QPainterPath lines;
    lines.moveTo(49.5, 29.5); // the mane
    lines.cubicTo(60.5, 33, 68, 44.5, 69, 61);
    lines.moveTo(12.8, 61); // the mouth
    lines.lineTo(19, 61.5);
    QPainterPath dots;
    dots.addEllipse(QPointF(32.5, 39), 2.8, 2);
    dots.addEllipse(QPointF(16.5, 55.5), 1.5, 1.5);
    return {{head, Plinth(28, 9)}, lines, dots};
}

// Rook: a tower with battlements of three merlons.
PieceShape Rook() {
    QPainterPath battlements;
    battlements.moveTo(28.5, 45);
    battlements.lineTo(28.5, 31);
    for (const double gap : {39.0, 54.0}) {
        battlements.lineTo(gap, 31);
        battlements.lineTo(gap, 37);
        battlements.lineTo(gap + 7, 37);
        battlements.lineTo(gap + 7, 31);
    }
    battlements.lineTo(71.5, 31);
    battlements.lineTo(71.5, 45);
    battlements.closeSubpath();
    QPainterPath tower;
    tower.moveTo(34, 44);
    tower.cubicTo(34, 60, 33, 70, 31.5, 79);
    tower.lineTo(68.5, 79);
    tower.cubicTo(67, 70, 66, 60, 66, 44);
    tower.closeSubpath();
    return {{tower, battlements, FootRing(23), Plinth(29, 9)}, {}, {}};
}

// Pawn: small, a round head on a collar and a short stem.
PieceShape Pawn() {
    return {{Ball(50, 49.5, 12.5), Stem(63, 9, 80, 20), Ring(58.5, 16, 6.5), FootRing(24),
             Plinth(29, 9)},
            {},
            {}};
}

} // namespace

PieceShape StauntonShape(std::string_view piece) {
    if (piece == "king") return King();
    if (piece == "queen") return Queen();
    if (piece == "bishop") return Bishop();
    if (piece == "knight") return Knight();
    if (piece == "rook") return Rook();
    if (piece == "pawn") return Pawn();
    throw std::invalid_argument("no piece named " + std::string(piece));
}

} // namespace pictures
