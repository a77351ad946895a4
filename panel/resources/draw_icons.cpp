// Draws the panel's images (our own artwork, made in code so it can be redrawn) into the
// directory given as the only argument. Run by hand when a drawing changes:
//   QT_QPA_PLATFORM=offscreen norpanel_draw_icons panel/resources/icons
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVector>
#include <functional>

namespace {

// The shared palette: red for accents, arrows, badges and selection; ink for outlines and text;
// paper for sheet fills.
const QColor kRed(255, 60, 60);
const QColor kInk(60, 60, 66);
const QColor kPaper(252, 252, 252);

using Drawing = std::function<void(QPainter&, const QRectF&)>;

// Each image starts fully transparent, so only what a drawing paints is opaque and everything else
// shows the widget behind it.
QImage canvas(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A sheet of paper with text lines and an optional page number.
void sheet(QPainter& p, const QRectF& r, const QString& number = QString(), bool lines = true) {
  // The outline is one twentieth of the sheet's width but never below 1 pixel, so a 28-wide sheet
  // gets 1.4 and tiny sheets keep a visible edge.
  p.setPen(QPen(kInk, std::max(1.0, r.width() / 20)));
  p.setBrush(kPaper);
  p.drawRect(r);
  // Text lines are drawn only on an unnumbered sheet, so a page number never sits on top of them.
  if (lines && number.isEmpty()) {
    p.setPen(QPen(QColor(150, 150, 160), std::max(1.0, r.width() / 22)));
    for (int i = 1; i <= 4; ++i) {
      // Four lines fall at 1/5.5 to 4/5.5 of the height, inset 18% from each side. On a 52-tall
      // sheet they sit about 9.5, 18.9, 28.4 and 37.8 below the top.
      const qreal y = r.top() + r.height() * i / 5.5;
      p.drawLine(QPointF(r.left() + r.width() * 0.18, y), QPointF(r.right() - r.width() * 0.18, y));
    }
  }
  if (!number.isEmpty()) {
    QFont f("DejaVu Sans", 10, QFont::Bold);
    // Setting a pixel size replaces the point size given to the constructor, so the digit is half
    // the sheet's height on any screen.
    f.setPixelSize(int(r.height() * 0.5));
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(r, Qt::AlignCenter, number);
  }
}

// Sheets side by side across `r`, each with its page number.
void row(QPainter& p, const QRectF& area, const QStringList& numbers) {
  // Inside a button the 64-wide area from 18 to 82 becomes 10 to 90, which is still within the
  // frame drawn from 4 to 96.
  const QRectF r = area.adjusted(-8, 0, 8, 0);  // the whole width of the button
  const qreal gap = r.width() * 0.03;
  // Widths are equal after the gaps are taken out. For four sheets across 80 pixels, each gap is
  // 2.4 and each sheet is (80 − 7.2) / 4 = 18.2 wide and 25.48 tall.
  const qreal w = (r.width() - gap * (numbers.size() - 1)) / numbers.size();
  const qreal h = w * 1.4;
  for (int i = 0; i < numbers.size(); ++i)
    sheet(p, QRectF(r.left() + i * (w + gap), r.center().y() - h / 2, w, h), numbers[i]);
}

void arrow(QPainter& p, const QPointF& from, const QPointF& to, const QPointF& control, qreal width) {
  QPainterPath path(from);
  path.quadTo(control, to);
  p.setPen(QPen(kRed, width, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  // The arrowhead follows the curve's direction at its end. It starts from a line running from the
  // tip back to the point 85% along the path. Two copies of that line, turned 30 degrees either
  // way and three pen widths long, form the barbs, so a width of 3 gives 9-pixel barbs.
  const QLineF back(to, path.pointAtPercent(0.85));
  QLineF a = back, b = back;
  a.setLength(width * 3);
  b.setLength(width * 3);
  a.setAngle(back.angle() + 30);
  b.setAngle(back.angle() - 30);
  p.drawLine(a);
  p.drawLine(b);
}

void circles(QPainter& p, const QRectF& r, bool color) {
  // The discs are half the area's width across. For a 64-wide area, d is 32 and the centres sit
  // 9.6 left and right and 6.4 above, or 9.6 below, the middle.
  const qreal d = r.width() * 0.5;
  // The fills are translucent so the overlaps blend: cyan, magenta and yellow tones for colour,
  // three greys otherwise.
  const QColor cs[3] = {color ? QColor(0, 174, 239, 200) : QColor(40, 40, 40, 190),
                        color ? QColor(236, 0, 140, 200) : QColor(110, 110, 110, 190),
                        color ? QColor(255, 230, 0, 210) : QColor(180, 180, 180, 200)};
  const QPointF centers[3] = {{r.center().x() - d * 0.3, r.center().y() - d * 0.2},
                              {r.center().x() + d * 0.3, r.center().y() - d * 0.2},
                              {r.center().x(), r.center().y() + d * 0.3}};
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 3; ++i) {
    p.setBrush(cs[i]);
    p.drawEllipse(centers[i], d / 2, d / 2);
  }
}

// Parts are drawn back to front. The feeding sheet comes first, so the body hides its lower part,
// and the output sheet comes after the body, so it sits in front.
void printer(QPainter& p, const QRectF& r, const QColor& accent) {
  const qreal w = r.width(), h = r.height();
  p.setPen(QPen(kInk, w / 24));
  p.setBrush(kPaper);
  p.drawRect(QRectF(r.left() + w * 0.28, r.top() + h * 0.08, w * 0.44, h * 0.3));  // paper in
  p.setBrush(QColor(90, 92, 100));
  p.drawRoundedRect(QRectF(r.left() + w * 0.08, r.top() + h * 0.34, w * 0.84, h * 0.38), w * 0.06, w * 0.06);
  p.setBrush(kPaper);
  p.drawRect(QRectF(r.left() + w * 0.24, r.top() + h * 0.6, w * 0.52, h * 0.32));  // paper out
  p.setPen(Qt::NoPen);
  p.setBrush(accent);
  // The accent dot sits on the body's right side at 46% of the height. Callers pass green for the
  // tab and white for the app icon.
  p.drawEllipse(QPointF(r.left() + w * 0.78, r.top() + h * 0.46), w * 0.05, w * 0.05);
}

// The badge is a disc 46% of the width across, placed in the top-right corner, with a white "!" at
// 80% of the disc's size. In a 60-wide tab that is 27.6 pixels.
void badge(QPainter& p, const QRectF& r) {
  const qreal d = r.width() * 0.46;
  const QRectF b(r.right() - d, r.top(), d, d);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawEllipse(b);
  QFont f("DejaVu Sans", 10, QFont::Bold);
  f.setPixelSize(int(d * 0.8));
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(b, Qt::AlignCenter, "!");
}

// A choice button, plain or selected (a red ring behind the drawing).
void button(const QString& dir, const QString& name, const Drawing& draw) {
  // Each drawing yields two files, name.png and name-selected.png. Only the frame and fill differ;
  // the drawing always gets the 64-pixel square at 18.
  for (bool selected : {false, true}) {
    QImage image = canvas(100, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(selected ? QPen(kRed, 6) : QPen(QColor(200, 200, 205), 2));
    p.setBrush(selected ? QColor(255, 235, 235) : QColor(255, 255, 255, 200));
    p.drawRoundedRect(QRectF(4, 4, 92, 92), 14, 14);
    draw(p, QRectF(18, 18, 64, 64));
    // The painter is ended before saving, so all of its drawing is in the image when the image is
    // written.
    p.end();
    image.save(dir + "/" + name + (selected ? "-selected" : "") + ".png");
  }
}

// Unlike button(), there is no frame here: the drawing gets the whole canvas, and text is
// antialiased too.
void single(const QString& dir, const QString& name, int w, int h, const Drawing& draw) {
  QImage image = canvas(w, h);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  draw(p, QRectF(0, 0, w, h));
  p.end();
  image.save(dir + "/" + name + ".png");
}


// A stack of sheets, the top one at `r`, the others offset by `shift` each.
void stack(QPainter& p, const QRectF& r, int count, const QPointF& shift) {
  // The farthest copy is drawn first, so the sheet at `r` ends up on top. With a count of 3 and a
  // shift of (3, 3), the back sheets lie 6 and 3 pixels down and to the right.
  for (int i = count - 1; i >= 0; --i) sheet(p, r.translated(shift * i));
}

// A sheet folded along the given fractions of its width (drawn as dashed red fold lines).
void folded(QPainter& p, const QRectF& r, const QVector<qreal>& folds) {
  // The sheet is left unlined so the dashed folds stand out. Fractions 1/3 and 2/3 divide it into
  // thirds.
  sheet(p, r, QString(), false);
  p.setPen(QPen(kRed, 2, Qt::DashLine));
  for (qreal f : folds) p.drawLine(QPointF(r.left() + r.width() * f, r.top()), QPointF(r.left() + r.width() * f, r.bottom()));
}

// A red "off" bar across a drawing.
void crossed(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kRed, 4, Qt::SolidLine, Qt::RoundCap));
  // The bar runs from lower left to upper right, 6 pixels inside the corners.
  p.drawLine(QPointF(r.left() + 6, r.bottom() - 6), QPointF(r.right() - 6, r.top() + 6));
}

// A leaf (the economy mark) in green, or grey when off.
void leaf(QPainter& p, const QRectF& r, bool on) {
  // Two cubic curves run from a point near the lower left to near the top right and back again,
  // enclosing the leaf shape that is filled.
  QPainterPath path;
  path.moveTo(r.left() + r.width() * 0.2, r.bottom() - r.height() * 0.15);
  path.cubicTo(r.left(), r.top() + r.height() * 0.3, r.left() + r.width() * 0.5, r.top(), r.right() - r.width() * 0.1,
               r.top() + r.height() * 0.1);
  path.cubicTo(r.right(), r.top() + r.height() * 0.6, r.left() + r.width() * 0.6, r.bottom(), r.left() + r.width() * 0.2,
               r.bottom() - r.height() * 0.15);
  p.setPen(QPen(kInk, 2));
  p.setBrush(on ? QColor(90, 180, 90) : QColor(200, 200, 200));
  p.drawPath(path);
}

// The watermark mark: a sheet with a diagonal red word.
void marked(QPainter& p, const QRectF& r, const QString& word) {
  sheet(p, r, QString(), false);
  // save() and restore() keep the translation and rotation from reaching anything drawn after the
  // mark, such as the badge of super-watermark.
  p.save();
  p.translate(r.center());
  // QPainter turns clockwise for positive angles on a y-down canvas, so -35 makes the word rise
  // from left to right.
  p.rotate(-35);
  QFont f("DejaVu Sans", 10, QFont::Bold);
  f.setPixelSize(int(r.height() * 0.2));
  p.setFont(f);
  p.setPen(QColor(255, 60, 60, 200));
  // The text box is centred on the rotated origin, so the word's centre falls on the sheet's
  // centre. The box is twice the sheet's width so that it is not the limit on a longer word.
  p.drawText(QRectF(-r.width(), -r.height() * 0.2, r.width() * 2, r.height() * 0.4), Qt::AlignCenter, word);
  p.restore();
}

}  // namespace

// A person: head and shoulders.
void person(QPainter& p, const QRectF& r, const QColor& color) {
  // The head is a circle with a radius of 20% of the width, centred 30% down.
  const qreal w = r.width(), h = r.height();
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawEllipse(QPointF(r.center().x(), r.top() + h * 0.3), w * 0.2, w * 0.2);
  QPainterPath body;
  body.moveTo(r.left() + w * 0.12, r.bottom());
  body.cubicTo(r.left() + w * 0.12, r.top() + h * 0.5, r.right() - w * 0.12, r.top() + h * 0.5, r.right() - w * 0.12,
               r.bottom());
  // Closing the subpath joins the two bottom corners, so the shoulders fill as one shape.
  body.closeSubpath();
  p.drawPath(body);
}

// A closed padlock.
void padlock(QPainter& p, const QRectF& r) {
  const qreal w = r.width(), h = r.height();
  // The shackle pen is one seventh of the width.
  p.setPen(QPen(kRed, w / 7));
  p.setBrush(Qt::NoBrush);
  // Arc angles are in sixteenths of a degree, so 0 to 180*16 is the upper half of the ellipse.
  p.drawArc(QRectF(r.left() + w * 0.2, r.top(), w * 0.6, h * 0.7), 0, 180 * 16);
  p.drawLine(QPointF(r.left() + w * 0.2, r.top() + h * 0.35), QPointF(r.left() + w * 0.2, r.top() + h * 0.5));
  p.drawLine(QPointF(r.right() - w * 0.2, r.top() + h * 0.35), QPointF(r.right() - w * 0.2, r.top() + h * 0.5));
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  // The body starts at 45% of the height, covering the lower ends of the shackle's legs, which
  // reach down to 50%.
  p.drawRoundedRect(QRectF(r.left(), r.top() + h * 0.45, w, h * 0.55), w * 0.1, w * 0.1);
}

// An envelope.
void envelope(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kInk, std::max(1.0, r.width() / 20)));
  p.setBrush(kPaper);
  p.drawRect(r);
  // The flap runs from both top corners to a point 55% down the middle.
  p.drawPolyline(QVector<QPointF>{r.topLeft(), QPointF(r.center().x(), r.top() + r.height() * 0.55), r.topRight()});
}

// A card with a number on it (an account ID).
void idCard(QPainter& p, const QRectF& r, const QString& number) {
  p.setPen(QPen(kInk, std::max(1.0, r.width() / 22)));
  p.setBrush(kPaper);
  p.drawRoundedRect(r, r.width() * 0.08, r.width() * 0.08);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  // A red stripe fills 18% to 34% of the height. The number is centred in the part below 34%.
  p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.18, r.width(), r.height() * 0.16));
  QFont f("DejaVu Sans", 10, QFont::Bold);
  f.setPixelSize(int(r.height() * 0.36));
  p.setFont(f);
  p.setPen(kInk);
  p.drawText(r.adjusted(0, r.height() * 0.34, 0, 0), Qt::AlignCenter, number);
}

int main(int argc, char** argv) {
  // A QGuiApplication must exist before fonts and text can be drawn into images. Run with the
  // offscreen platform, it needs no display.
  QGuiApplication app(argc, argv);
  // The first argument, if given, is the output directory; otherwise the images go to the current
  // directory. mkpath creates any missing levels.
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(dir);

  // Two copies of a two-page document, in the order the sheets come out: every page number in
  // sight (1 1 2 2 uncollated, 1 2 1 2 collated).
  button(dir, "collate-off", [](QPainter& p, const QRectF& r) { row(p, r, {"1", "1", "2", "2"}); });
  button(dir, "collate-on", [](QPainter& p, const QRectF& r) { row(p, r, {"1", "2", "1", "2"}); });
  button(dir, "duplex-off", [](QPainter& p, const QRectF& r) { sheet(p, QRectF(r.left() + 14, r.top() + 4, 36, 52)); });
  // For long-edge duplex, two sheets stand side by side, joined by an arrow that curves below
  // them.
  button(dir, "duplex-long", [](QPainter& p, const QRectF& r) {
    sheet(p, QRectF(r.left(), r.top() + 8, 28, 40));
    sheet(p, QRectF(r.left() + 34, r.top() + 8, 28, 40));
    arrow(p, QPointF(r.left() + 14, r.top() + 54), QPointF(r.left() + 48, r.top() + 54),
          QPointF(r.left() + 31, r.top() + 66), 3);
  });
  // For short-edge duplex, two wide sheets are stacked, joined by an arrow that curves out to
  // their right.
  button(dir, "duplex-short", [](QPainter& p, const QRectF& r) {
    sheet(p, QRectF(r.left() + 14, r.top(), 30, 26));
    sheet(p, QRectF(r.left() + 14, r.top() + 32, 30, 26));
    arrow(p, QPointF(r.left() + 50, r.top() + 10), QPointF(r.left() + 50, r.top() + 46),
          QPointF(r.left() + 62, r.top() + 28), 3);
  });
  button(dir, "color", [](QPainter& p, const QRectF& r) { circles(p, r, true); });
  button(dir, "monochrome", [](QPainter& p, const QRectF& r) { circles(p, r, false); });

  // Finishing, layout and imaging choices.
  const QRectF page(0, 0, 30, 42);
  // `page` is captured by reference, which works because button() calls each drawing before it
  // returns.
  button(dir, "separation-off", [&](QPainter& p, const QRectF& r) { stack(p, page.translated(r.left() + 12, r.top() + 6), 3, {3, 3}); });
  button(dir, "separation-offset", [&](QPainter& p, const QRectF& r) {
    stack(p, page.translated(r.left() + 4, r.top() + 14), 2, {2, 2});
    stack(p, page.translated(r.left() + 26, r.top() + 2), 2, {2, 2});
  });
  button(dir, "separation-rotate", [&](QPainter& p, const QRectF& r) {
    stack(p, page.translated(r.left() + 4, r.top() + 12), 2, {2, 2});
    // The second stack is the page turned on its side, 42 by 30.
    stack(p, QRectF(r.left() + 20, r.top() + 6, 42, 30), 2, {2, 2});
  });
  button(dir, "Rotate-180-off", [](QPainter& p, const QRectF& r) {
    sheet(p, QRectF(r.left() + 14, r.top() + 4, 36, 52), "A");
  });
  // The painter moves to the centre before rotating, so the sheet, which has the same 36 by 52
  // size as in Rotate-180-off, turns about its own middle. The arrow's control point at r.right()
  // + 8, that is 90, still lies inside the button frame.
  button(dir, "Rotate-180-on", [](QPainter& p, const QRectF& r) {
    p.save();
    p.translate(r.center());
    p.rotate(180);
    sheet(p, QRectF(-18, -26, 36, 52), "A");
    p.restore();
    arrow(p, QPointF(r.right() - 4, r.top() + 10), QPointF(r.right() - 4, r.bottom() - 10), QPointF(r.right() + 8, r.center().y()), 3);
  });
  button(dir, "booklet-off", [](QPainter& p, const QRectF& r) { sheet(p, QRectF(r.left() + 14, r.top() + 4, 36, 52)); });
  // The red bar marks the binding edge: the sheet's left edge at 22 here, its right edge at 8 + 34
  // = 42 in booklet-right.
  button(dir, "booklet-left", [](QPainter& p, const QRectF& r) {
    sheet(p, QRectF(r.left() + 22, r.top() + 6, 34, 48));
    p.setPen(QPen(kRed, 5));
    p.drawLine(QPointF(r.left() + 22, r.top() + 6), QPointF(r.left() + 22, r.top() + 54));
  });
  button(dir, "booklet-right", [](QPainter& p, const QRectF& r) {
    sheet(p, QRectF(r.left() + 8, r.top() + 6, 34, 48));
    p.setPen(QPen(kRed, 5));
    p.drawLine(QPointF(r.left() + 42, r.top() + 6), QPointF(r.left() + 42, r.top() + 54));
  });
  // The off state is the grey leaf with the red bar across it; dorezuva-on is the green leaf
  // alone.
  button(dir, "dorezuva-off", [](QPainter& p, const QRectF& r) {
    leaf(p, r.adjusted(8, 8, -8, -8), false);
    crossed(p, r);
  });
  button(dir, "dorezuva-on", [](QPainter& p, const QRectF& r) { leaf(p, r.adjusted(8, 8, -8, -8), true); });
  single(dir, "trifold", 100, 100, [](QPainter& p, const QRectF& r) { folded(p, r.adjusted(14, 22, -14, -22), {1.0 / 3, 2.0 / 3}); });
  single(dir, "bifold", 100, 100, [](QPainter& p, const QRectF& r) { folded(p, r.adjusted(14, 22, -14, -22), {0.5}); });
  single(dir, "punch", 100, 100, [](QPainter& p, const QRectF& r) {
    sheet(p, r.adjusted(24, 12, -24, -12), QString(), false);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // The two holes sit at 30% and 70% of the height, 10 pixels inside the sheet's left edge at
    // 24.
    for (qreal y : {0.3, 0.7}) p.drawEllipse(QPointF(r.left() + 34, r.top() + r.height() * y), 5, 5);
  });
  single(dir, "staple", 100, 100, [](QPainter& p, const QRectF& r) {
    stack(p, r.adjusted(22, 14, -30, -22), 2, {6, 6});
    p.setPen(QPen(kRed, 5, Qt::SolidLine, Qt::SquareCap));
    // The short red stroke across the top-left corner of the stack is the staple.
    p.drawLine(QPointF(r.left() + 28, r.top() + 26), QPointF(r.left() + 44, r.top() + 20));
  });
  single(dir, "covermode", 100, 100, [](QPainter& p, const QRectF& r) {
    stack(p, r.adjusted(26, 14, -26, -14), 3, {4, 4});
    p.setPen(QPen(kRed, 4));
    p.setBrush(QColor(255, 220, 220));
    // The rectangle redraws the front sheet of the stack, outlined in red and tinted.
    p.drawRect(r.adjusted(26, 14, -26, -14));
  });
  single(dir, "pageinsert", 100, 100, [](QPainter& p, const QRectF& r) {
    stack(p, r.adjusted(26, 14, -26, -14), 3, {5, 5});
    p.setPen(QPen(kRed, 4));
    p.setBrush(QColor(255, 220, 220));
    // The red sheet covers the place of the middle sheet (5, 5 behind the front) and is drawn over
    // the stack, so the inserted page shows.
    p.drawRect(r.adjusted(31, 19, -21, -9));
  });
  single(dir, "transparency", 100, 100, [](QPainter& p, const QRectF& r) {
    sheet(p, r.adjusted(30, 20, -20, -10));
    p.setPen(QPen(QColor(0, 150, 220), 3));
    p.setBrush(QColor(0, 174, 239, 60));
    // The translucent blue rectangle is offset 10 up and left of the sheet, so the two only partly
    // overlap.
    p.drawRect(r.adjusted(20, 10, -30, -20));
  });
  single(dir, "watermark", 100, 100, [](QPainter& p, const QRectF& r) { marked(p, r.adjusted(22, 10, -22, -10), "MARK"); });
  single(dir, "super-watermark", 100, 100, [](QPainter& p, const QRectF& r) {
    marked(p, r.adjusted(22, 10, -22, -10), "MARK");
    // The badge area is 96 by 60, so the disc is 44.16 across and sits at the top right, over the
    // sheet's upper corner.
    badge(p, r.adjusted(0, 0, -4, -40));
  });
  single(dir, "adjustment", 60, 60, [](QPainter& p, const QRectF& r) {
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
      // On a 60-pixel canvas the three tracks lie at heights 15, 30 and 45. Their knobs sit at 18,
      // 30 and 42, and only the middle knob is red.
      const qreal y = r.top() + r.height() * (0.25 + 0.25 * i);
      p.drawLine(QPointF(r.left() + 8, y), QPointF(r.right() - 8, y));
      p.setBrush(i == 1 ? kRed : kPaper);
      p.drawEllipse(QPointF(r.left() + r.width() * (0.3 + 0.2 * i), y), 5, 5);
    }
  });
  // The Job page's sections.
  single(dir, "storage", 100, 100, [](QPainter& p, const QRectF& r) {
    sheet(p, r.adjusted(30, 8, -30, -40));
    p.setPen(QPen(kInk, 4));
    p.setBrush(QColor(90, 92, 100));
    // A drive box sits below the sheet, with a light slot line across it.
    p.drawRoundedRect(r.adjusted(14, 48, -14, -14), 6, 6);
    p.setPen(QPen(kPaper, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + 38, r.top() + 66), QPointF(r.right() - 38, r.top() + 66));
  });
  single(dir, "email", 100, 100, [](QPainter& p, const QRectF& r) { envelope(p, r.adjusted(14, 26, -14, -26)); });
  single(dir, "user", 100, 100, [](QPainter& p, const QRectF& r) { person(p, r.adjusted(20, 14, -20, -14), kInk); });
  single(dir, "accounting", 100, 100, [](QPainter& p, const QRectF& r) { idCard(p, r.adjusted(12, 22, -12, -22), "0042"); });
  // Each tab drawing is saved twice at 60 by 60: plain, and as "-constraint" with the badge drawn
  // over it.
  const QVector<QPair<QString, Drawing>> tabs = {
      {"tab-job", [](QPainter& p, const QRectF& r) {
         stack(p, r.adjusted(14, 8, -22, -14), 2, {4, 4});
         padlock(p, QRectF(r.left() + 32, r.top() + 30, 20, 24));
       }},
      {"tab-userlogin", [](QPainter& p, const QRectF& r) {
         person(p, r.adjusted(8, 8, -18, -8), kInk);
         padlock(p, QRectF(r.left() + 36, r.top() + 30, 18, 22));
       }},
      {"tab-finishing", [](QPainter& p, const QRectF& r) {
         stack(p, r.adjusted(14, 10, -20, -14), 2, {4, 4});
         p.setPen(QPen(kRed, 4));
         p.drawLine(QPointF(r.left() + 18, r.top() + 18), QPointF(r.left() + 28, r.top() + 14));
       }},
      {"tab-layout", [](QPainter& p, const QRectF& r) { folded(p, r.adjusted(8, 14, -8, -14), {0.5}); }},
      {"tab-imaging", [](QPainter& p, const QRectF& r) { circles(p, r, true); }},
      {"tab-publishing", [](QPainter& p, const QRectF& r) {
         stack(p, r.adjusted(16, 8, -16, -12), 3, {3, 3});
         p.setPen(QPen(kRed, 3));
         p.setBrush(QColor(255, 220, 220));
         p.drawRect(r.adjusted(16, 8, -16, -12));
       }},
      {"tab-watermark", [](QPainter& p, const QRectF& r) { marked(p, r.adjusted(12, 6, -12, -6), "A"); }},
      // Ledgerline: a sheet checked against a server (two stacked units, the lower one linked).
      {"tab-qlv", [](QPainter& p, const QRectF& r) {
         p.setPen(QPen(kInk, 2));
         p.setBrush(QColor(220, 220, 228));
         for (int i = 0; i < 2; ++i) {
           // There are two grey units 16 pixels apart, with a green status dot on the upper unit
           // and a red one on the lower.
           const QRectF unit(r.left() + 26, r.top() + 8 + i * 16, 26, 13);
           p.drawRoundedRect(unit, 2, 2);
           p.setBrush(i == 0 ? QColor(80, 200, 120) : kRed);
           p.drawEllipse(QPointF(unit.right() - 5, unit.center().y()), 2.5, 2.5);
           // The grey brush is set again after each dot so the next unit's body is not painted in
           // the dot colour.
           p.setBrush(QColor(220, 220, 228));
         }
         sheet(p, QRectF(r.left() + 8, r.top() + 22, 20, 28));
         p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
         // Two red strokes form an elbow joining the sheet's right side to the lower unit.
         p.drawLine(QPointF(r.left() + 28, r.top() + 42), QPointF(r.left() + 39, r.top() + 42));
         p.drawLine(QPointF(r.left() + 39, r.top() + 42), QPointF(r.left() + 39, r.top() + 37));
       }},
  };
  for (const auto& tab : tabs) {
    single(dir, tab.first, 60, 60, tab.second);
    // The drawing is copied into the new lambda, and the badge is painted last so it stays on top.
    const Drawing draw = tab.second;
    single(dir, tab.first + "-constraint", 60, 60, [draw](QPainter& p, const QRectF& r) {
      draw(p, r);
      badge(p, r);
    });
  }

  // The sheet takes 55% of the width and 80% of the height: on 60 pixels that is 33 by 48, placed
  // at 12, 6.
  const auto basic = [](QPainter& p, const QRectF& r) {
    sheet(p, QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.1, r.width() * 0.55, r.height() * 0.8));
  };
  single(dir, "tab-basic", 60, 60, basic);
  single(dir, "tab-basic-constraint", 60, 60, [&](QPainter& p, const QRectF& r) {
    basic(p, r);
    badge(p, r);
  });
  single(dir, "tab-printer", 60, 60, [](QPainter& p, const QRectF& r) { printer(p, r, QColor(80, 200, 120)); });
  single(dir, "tab-printer-constraint", 60, 60, [](QPainter& p, const QRectF& r) {
    printer(p, r, QColor(80, 200, 120));
    badge(p, r);
  });
  // Widening the area leftward by 1.17 times its width makes it 34.72 wide, so the disc is 34.72 ×
  // 0.46 ≈ 15.97 across and almost fills the 16-pixel image.
  single(dir, "error", 16, 16, [](QPainter& p, const QRectF& r) { badge(p, r.adjusted(-r.width() * 1.17, 0, 0, 0)); });
  single(dir, "appicon", 128, 128, [](QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 24, 24);
    // The printer is drawn in the middle 96 pixels of the red square, with a white accent dot.
    printer(p, r.adjusted(16, 16, -16, -16), Qt::white);
  });
  single(dir, "logo", 296, 64, [](QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    QPainterPath mark;
    mark.moveTo(8, 56);
    mark.lineTo(8, 8);
    mark.lineTo(40, 56);
    mark.lineTo(40, 8);
    // Only the stroke of the three-segment mark is painted. The pen's 9-pixel width, square caps
    // and mitre joins give it solid corners.
    p.setPen(QPen(kRed, 9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    QFont f("DejaVu Sans", 10, QFont::Bold);
    f.setPixelSize(40);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    p.setFont(f);
    p.setPen(kInk);
    // The text starts at x = 58, clear of the mark, which ends near 44 once its pen width is
    // counted.
    p.drawText(r.adjusted(58, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, "NORVIK");
  });
  single(dir, "background", 800, 735, [](QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(248, 248, 250));
    g.setColorAt(1, QColor(222, 224, 230));
    p.fillRect(r, g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 60, 60, 18));
    // The two faint circles are centred near or past the bottom-right corner, at (740, 695) with
    // radius 260 and at (790, 775) with radius 180, so only their upper-left parts appear. Their
    // alpha values are 18 and 12 out of 255.
    p.drawEllipse(QPointF(r.right() - 60, r.bottom() - 40), 260, 260);
    p.setBrush(QColor(60, 60, 66, 12));
    p.drawEllipse(QPointF(r.right() - 10, r.bottom() + 40), 180, 180);
  });
  // No event loop is run: the application object exists only so that the images above can be
  // painted.
  return 0;
}
