// Gems: cut stones on black velvet. Small wins are beads and soft stones, the middle wins
// coloured cuts, the jackpot and Mania symbols the diamond, the crown and the ruby ring.
#include "Paint.h"
#include "Themes.h"

namespace tumblor::themegen {
namespace {

// Paints the fifteen jewel cells and returns them through GemsStyle as a background function, a
// symbol function and small text pictures for the pay labels. Faceted stones are mostly a polygon
// handed to Gem with a colour, while round or rough ones use a shaded ball or path, and highlights
// go on last. As in the other themes, ThemeGen.cpp calls the background before the symbol, on a
// painter clipped to one cell. Coordinates are cell pixels around the middle axis x 14.5, and pen
// and brush settings carry over between steps.
const QColor kGold(235, 180, 40);

void Pearl(QPainter& p) {
    Ball(p, QPointF(14.5, 15.5), 10, QColor(230, 225, 235), 0.8);
    // Pink orient on the shaded side.
    QRadialGradient g(QPointF(19, 20), 9);
    // Both stops are the same pink and only the opacity falls to zero, so the tint fades out 9
    // pixels from its centre. It is painted through an ellipse of the ball's own size, which keeps
    // it off the background.
    g.setColorAt(0, QColor(255, 170, 200, 110));
    g.setColorAt(1, QColor(255, 170, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(14.5, 15.5), 10, 10);
    Shine(p, QPointF(11, 11.5), 3.5, 2.8, 230);
}

void GarnetPair(QPainter& p) {
    p.setPen(QPen(kGold, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath chain;
    // The wire's ends at y 17 lie inside the stones, which are centred on y 21 with a radius of 6,
    // so the stones have to be drawn after it.
    chain.moveTo(8.5, 17);
    chain.quadTo(11, 6, 14.5, 4);
    chain.quadTo(18, 6, 20.5, 17);
    p.drawPath(chain);
    p.setBrush(kGold);
    p.drawEllipse(QPointF(14.5, 4), 1.5, 1.5);
    const QColor garnet(170, 20, 40);
    // An octagon's corners are 45 degrees apart, and the 22.5 is half of that, so the stone has a
    // flat side on top and not a corner.
    Gem(p, Regular(QPointF(8.5, 21), 6, 6, 8, 22.5), garnet, 0.45);
    Gem(p, Regular(QPointF(20.5, 21), 6, 6, 8, 22.5), garnet, 0.45);
    Sparkle(p, QPointF(6.5, 18.5), 2, QColor(255, 220, 220));
}

void Citrine(QPainter& p) {
    Gem(p, Regular(QPointF(14.5, 15), 11.5, 9, 12, 15), QColor(245, 190, 20), 0.5);
}

void Emerald(QPainter& p) {
    QPolygonF cut;
    // A rectangle from (3, 4) to (26, 26) with 4 pixels trimmed off each corner, listed clockwise
    // from the top left.
    cut << QPointF(7, 4) << QPointF(22, 4) << QPointF(26, 8) << QPointF(26, 22) << QPointF(22, 26)
        << QPointF(7, 26) << QPointF(3, 22) << QPointF(3, 8);
    Gem(p, cut, QColor(20, 165, 80), 0.55);
    p.setPen(QPen(QColor(180, 255, 200, 90), 0.5));
    // The inner step is only an outline; with a brush still set, drawRect would paint over the
    // facets. It shares the stone's centre, (14.5, 15).
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(7.5, 8.5, 14, 13));
    Sparkle(p, QPointF(8, 7), 3, QColor(230, 255, 230));
}

void Sapphire(QPainter& p) {
    QPolygonF tri;
    // A triangle with its corners cut off: three points close together form the blunt top, and two
    // each the lower corners. The points mirror each other around x 14.5, so a change on one side
    // needs the same on the other.
    tri << QPointF(14.5, 3) << QPointF(17, 4) << QPointF(27, 22) << QPointF(26, 25.5)
        << QPointF(3, 25.5) << QPointF(2, 22) << QPointF(12, 4);
    Gem(p, tri, QColor(30, 70, 210), 0.45);
    Sparkle(p, QPointF(11, 12), 2.5, QColor(220, 230, 255));
}

void PinkHeart(QPainter& p) {
    QPolygonF heart;
    heart << QPointF(14.5, 27) << QPointF(6, 19) << QPointF(2.5, 12.5) << QPointF(3.5, 7.5)
          << QPointF(8, 4.5) << QPointF(12, 5.5) << QPointF(14.5, 9) << QPointF(17, 5.5)
          << QPointF(21, 4.5) << QPointF(25.5, 7.5) << QPointF(26.5, 12.5) << QPointF(23, 19);
    Gem(p, heart, QColor(240, 80, 160), 0.45);
    Sparkle(p, QPointF(8, 8.5), 2.4, QColor(255, 230, 245));
}

void Topaz(QPainter& p) {
    QPolygonF cushion;
    cushion << QPointF(8, 4) << QPointF(21, 4) << QPointF(25, 8) << QPointF(25, 21)
            << QPointF(21, 25) << QPointF(8, 25) << QPointF(4, 21) << QPointF(4, 8);
    p.save();
    // Stands the square cushion on its corner by turning and shrinking it around its own centre,
    // (14.5, 14.5). Trimmed corners keep it inside the cell: turned by 45 degrees it reaches about
    // 12.0 from the centre, and 0.92 brings that to about 11.1, so it spans roughly x 3.4 to 25.6.
    p.translate(14.5, 14.5);
    p.rotate(45);
    p.scale(0.92, 0.92);
    p.translate(-14.5, -14.5);
    Gem(p, cushion, QColor(250, 130, 20), 0.5);
    p.restore();
}

void Amethyst(QPainter& p) {
    Gem(p, Regular(QPointF(14.5, 15), 11.5, 11.5, 8, 22.5), QColor(140, 60, 200), 0.55);
    Sparkle(p, QPointF(10, 9.5), 2.2, QColor(245, 230, 255));
}

void Aquamarine(QPainter& p) {
    Gem(p, Regular(QPointF(14.5, 15), 11, 12, 6, 0), QColor(40, 200, 220), 0.5);
}

// Builds the stone from flat facets that share corner points, so neighbours meet without gaps. The
// order is the top facets, the lower ones, two extra cut lines, the outline and then the sparkles.
void Diamond(QPainter& p) {
    // Side view of a brilliant: crown above the girdle, pavilion down to the point.
    const double gy = 11, top = 4.5, tip = 27;
    const QPointF girdle[] = {QPointF(1.5, gy), QPointF(8, gy), QPointF(14.5, gy), QPointF(21, gy),
                              QPointF(27.5, gy)};
    const QPointF crown[] = {QPointF(7, top), QPointF(11.5, top), QPointF(17.5, top),
                             QPointF(22, top)};
    const QColor ice(200, 230, 255);
    // The sign of shade picks the direction: 0.6 lightens the ice colour and -0.25 darkens it by
    // 0.25. The pen isn't touched, so each facet gets the edge colour set before the first call.
    auto facet = [&](QPolygonF poly, double shade) {
        p.setBrush(shade >= 0 ? Light(ice, shade) : Dark(ice, -shade));
        p.drawPolygon(poly);
    };
    p.setPen(QPen(QColor(90, 130, 190), 0.6));
    facet(QPolygonF() << crown[0] << crown[3] << QPointF(20, 8) << QPointF(9, 8), 0.6);  // table
    facet(QPolygonF() << girdle[0] << crown[0] << QPointF(9, 8) << girdle[1], 0.25);
    facet(QPolygonF() << girdle[1] << QPointF(9, 8) << QPointF(14.5, 8) << girdle[2], 0.45);
    facet(QPolygonF() << girdle[2] << QPointF(14.5, 8) << QPointF(20, 8) << girdle[3], -0.05);
    facet(QPolygonF() << girdle[3] << QPointF(20, 8) << crown[3] << girdle[4], -0.25);
    // One shade for each lower facet, brighter on the left and darker on the right, as in the
    // upper row, so the light seems to come from the left. Five girdle points make four facets,
    // and the loop stops at 4 because it also reads point i + 1.
    const double pav[] = {0.15, 0.5, -0.15, -0.4};
    for (int i = 0; i < 4; ++i)
        facet(QPolygonF() << girdle[i] << girdle[i + 1] << QPointF(14.5, tip), pav[i]);
    p.setPen(QPen(QColor(150, 200, 255), 0.5));
    // These lines start near the middle of the two outer facets and split each into two narrow
    // ones.
    p.drawLine(QPointF(5, gy), QPointF(14.5, tip));
    p.drawLine(QPointF(24, gy), QPointF(14.5, tip));
    p.setPen(QPen(QColor(60, 100, 170), 0.9));
    // The outline goes around the whole stone, so it must be drawn without a fill or it would hide
    // the facets.
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF() << girdle[0] << crown[0] << crown[3] << girdle[4]
                              << QPointF(14.5, tip));
    Sparkle(p, QPointF(9, 6), 3.4);
    Sparkle(p, QPointF(22, 15), 2.4);
    Sparkle(p, QPointF(26, 3.5), 2.0, QColor(255, 255, 200));
}

void Crown(QPainter& p) {
    QPainterPath c;
    c.moveTo(3, 23);
    c.lineTo(2, 9);
    c.lineTo(8.5, 15);
    c.lineTo(14.5, 5.5);
    c.lineTo(20.5, 15);
    c.lineTo(27, 9);
    c.lineTo(26, 23);
    c.closeSubpath();
    p.setBrush(Metal(5, 24, kGold));
    p.setPen(QPen(QColor(120, 70, 0), 0.8));
    p.drawPath(c);
    // The band is laid over the crown's lower edge with the same pen. The blue and green stones
    // sit on it, 7 pixels to each side of the middle, and so come after it.
    p.setBrush(Metal(21, 26.5, kGold));
    p.drawRoundedRect(QRectF(2.5, 21, 24, 5), 1.2, 1.2);
    for (QPointF b : {QPointF(2, 8.5), QPointF(14.5, 4.5), QPointF(27, 8.5)})
        Ball(p, b, 1.9, QColor(255, 240, 200), 0.5);
    Gem(p, Regular(QPointF(14.5, 17), 3, 3.3, 4, 0), QColor(220, 20, 40), 0.4);
    Gem(p, Regular(QPointF(7.5, 23.5), 2, 1.8, 6, 0), QColor(30, 90, 230), 0.4);
    Gem(p, Regular(QPointF(21.5, 23.5), 2, 1.8, 6, 0), QColor(20, 170, 80), 0.4);
    Sparkle(p, QPointF(24, 14), 2.6, QColor(255, 255, 220));
}

void RubyRing(QPainter& p) {
    // The ring is an ellipse stroked twice, dark at 4.2 and gold at 2.8, which leaves an edge of
    // 0.7 both inside and outside. With no brush the finger hole stays open and shows the
    // background.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 70, 0), 4.2));
    p.drawEllipse(QPointF(14.5, 19.5), 8.5, 7.5);
    p.setPen(QPen(Metal(11, 28, kGold), 2.8));
    p.drawEllipse(QPointF(14.5, 19.5), 8.5, 7.5);
    p.setBrush(Metal(9, 13, kGold));
    p.setPen(QPen(QColor(120, 70, 0), 0.7));
    // The setting covers the top of the ring, whose line passes y 19.5 - 7.5 = 12, and the ruby
    // then covers most of the setting. Drawn in another order, the joints would show.
    p.drawPolygon(QPolygonF() << QPointF(9, 10) << QPointF(20, 10) << QPointF(17.5, 14)
                              << QPointF(11.5, 14));
    Gem(p, Regular(QPointF(14.5, 7.5), 7.5, 6, 10, 18), QColor(225, 15, 45), 0.5);
    Sparkle(p, QPointF(11, 4.5), 2.8, QColor(255, 230, 230));
    Sparkle(p, QPointF(25, 17), 2.2, QColor(255, 255, 210));
}

void Rock(QPainter& p) {
    // A plain pebble: the one stone that is worth nothing.
    QPainterPath rock;
    rock.moveTo(5, 20);
    rock.cubicTo(3, 13, 8, 8, 13, 9);
    rock.cubicTo(17, 6, 25, 9, 25, 15);
    rock.cubicTo(27, 20, 22, 25, 15, 24);
    rock.cubicTo(10, 25, 6, 24, 5, 20);
    ShadedPath(p, rock, QColor(120, 115, 110), 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 75, 70, 160));
    for (QPointF d : {QPointF(10, 17), QPointF(16, 20), QPointF(20, 14), QPointF(13, 13)})
        p.drawEllipse(d, 0.8, 0.6);
}

void Nugget(QPainter& p) {
    QPainterPath n;
    n.moveTo(4, 19);
    n.cubicTo(4, 12, 9, 12, 11, 9);
    n.cubicTo(14, 6, 20, 8, 22, 11);
    n.cubicTo(26, 13, 27, 20, 22, 22);
    n.cubicTo(18, 25, 9, 25, 4, 19);
    ShadedPath(p, n, QColor(225, 170, 30), 0.8);
    Shine(p, QPointF(12, 12), 2.5, 1.5);
    Shine(p, QPointF(20, 14), 1.5, 1.0, 160);
    Sparkle(p, QPointF(9, 13), 2.0, QColor(255, 255, 220));
}

// Lays five soft patches of colour over a pale ball. The patches are half transparent, so they
// blend where they overlap.
void Opal(QPainter& p) {
    Ball(p, QPointF(14.5, 15), 10.5, QColor(170, 200, 230), 0.8);
    p.setPen(Qt::NoPen);
    const QColor fire[] = {QColor(255, 90, 120, 150), QColor(80, 230, 140, 150),
                           QColor(250, 200, 60, 150), QColor(90, 140, 255, 150),
                           QColor(200, 100, 255, 130)};
    const QPointF at[] = {QPointF(11, 17), QPointF(17, 12), QPointF(18, 19), QPointF(10, 11),
                          QPointF(14.5, 22)};
    // Colours and places are paired by index, so both lists must keep the same length as the
    // loop's 5. The gradient and the ellipse share the radius 4, so a patch reaches full
    // transparency just at its rim and shows no edge.
    for (int i = 0; i < 5; ++i) {
        QRadialGradient g(at[i], 4);
        g.setColorAt(0, fire[i]);
        g.setColorAt(1, Alpha(fire[i], 0));
        p.setBrush(g);
        p.drawEllipse(at[i], 4, 4);
    }
    Shine(p, QPointF(10.5, 10), 3, 2);
}

// Lighter in the middle and the same at both sides, without regard to the symbol number, so that
// all cells look like one strip.
void GemsBackground(QPainter& p, int) {
    QLinearGradient g(0, 0, kCellW, 0);
    g.setColorAt(0.0, QColor(14, 4, 22));
    g.setColorAt(0.5, QColor(46, 20, 62));
    g.setColorAt(1.0, QColor(14, 4, 22));
    p.fillRect(QRectF(0, 0, kCellW, kCellH), g);
}

// Chooses the painter by symbol number, which isn't the order of the functions above: the nugget
// is 1 and the aquamarine 11. The numbers decide the meaning in the game: kPayChart gives its top
// pay for 9, 10, 12, which here are the diamond, the crown and the ruby ring.
void GemsSymbol(QPainter& p, int s) {
    switch (s) {
        case 0:
            Pearl(p);
            break;
        case 1:
            Nugget(p);
            break;
        case 2:
            GarnetPair(p);
            break;
        case 3:
            Citrine(p);
            break;
        case 4:
            Emerald(p);
            break;
        case 5:
            Sapphire(p);
            break;
        case 6:
            PinkHeart(p);
            break;
        case 7:
            Topaz(p);
            break;
        case 8:
            Amethyst(p);
            break;
        case 9:
            Diamond(p);
            break;
        case 10:
            Crown(p);
            break;
        case 11:
            Aquamarine(p);
            break;
        case 12:
            RubyRing(p);
            break;
        case 13:
            Rock(p);
            break;
        case 14:
            Opal(p);
            break;
        default:
            break;
    }
}

}  // namespace

// Fills the record in the same way as ClassicStyle, with 49 letters for each picture. Symbols 1,
// 6, 11, 13 and 14 get no string and go through Mini's painted route; the pay chart uses none of
// them.
ThemeStyle GemsStyle() {
    ThemeStyle t{"Gems",
                 GemsBackground,
                 GemsSymbol,
                 QColor(8, 2, 14),
                 QColor(105, 75, 135),
                 QColor(120, 230, 255),
                 QColor(230, 215, 245)};
    // The pay-label pictograms: every stone by its cut and colour.
    t.miniArt[0] =  // pearl: a white ball with a soft shade
        "..kkk.."
        ".kwwwk."
        "kwwwssk"
        "kwwsssk"
        "kwssesk"
        ".ksesk."
        "..kkk..";
    t.miniArt[2] =  // garnet pair: two red stones on a gold wire
        "...y..."
        "..y.y.."
        ".y...y."
        "kkk.kkk"
        "kprkprk"
        "krdkrdk"
        "kkk.kkk";
    t.miniArt[3] =  // citrine: a yellow oval cut
        "......."
        "..kkk.."
        ".kLyyk."
        "kyLyyYk"
        ".kyYok."
        "..kkk.."
        ".......";
    // Light green along the top and left and dark green along the bottom and right give the stone
    // a raised look, with the light from the upper left as in the other stones.
    t.miniArt[4] =  // emerald: the green step cut, corners trimmed
        ".kkkkk."
        "klllggk"
        "klgggGk"
        "klgggGk"
        "klgggGk"
        "kgGGGGk"
        ".kkkkk.";
    t.miniArt[5] =  // sapphire: the blue triangle
        "...k..."
        "..kck.."
        "..kbk.."
        ".kcbbk."
        ".kbbBk."
        "kbbbBBk"
        "kkkkkkk";
    t.miniArt[7] =  // topaz: an orange cushion
        "..kkk.."
        ".kyOOk."
        "kyOOOOk"
        "kOOOORk"
        "kOOORRk"
        ".kORRk."
        "..kkk..";
    t.miniArt[8] =  // amethyst: a purple octagon with its table
        ".kkkkk."
        "kVVvvuk"
        "kVwVvuk"
        "kvVvvuk"
        "kvvvuuk"
        "kuuuuuk"
        ".kkkkk.";
    // The full dark row is the girdle, which parts the flat top from the pointed lower half.
    t.miniArt[9] =  // diamond: the brilliant, flat top and pointed foot
        ".kkkkk."
        "kwcwcck"
        "kkkkkkk"
        ".kcwck."
        "..kck.."
        "...k..."
        ".......";
    // The crown has no dark outline, so its gold lies directly on the label's slot colour and all
    // seven columns are free for the points and jewels.
    t.miniArt[10] =  // the gold crown with its jewels
        "y..y..y"
        "yy.y.yy"
        "yyyyyyy"
        "yrybyry"
        "yyyyyyy"
        "ooooooo"
        ".......";
    // The dots inside the ring are transparent, so the hole shows the slot colour that PaintLabel
    // fills in first.
    t.miniArt[12] =  // the ruby ring
        "..krk.."
        "..kpk.."
        ".yykyy."
        "yy...yy"
        "y.....y"
        "yy...yy"
        ".yyyyy.";
    return t;
}

}  // namespace tumblor::themegen
