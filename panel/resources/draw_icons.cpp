// Draws the panel's images (our own artwork, made in code so it can be redrawn) into the
// directory given as the only argument. Run by hand when a drawing changes:
//   QT_QPA_PLATFORM=offscreen norpanel_draw_icons panel/resources/icons
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

const QColor kRed(255, 60, 60);
const QColor kInk(60, 60, 66);
const QColor kPaper(252, 252, 252);

using Drawing = std::function<void(QPainter&, const QRectF&)>;

QImage canvas(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A sheet of paper with text lines and an optional page number.
void sheet(QPainter& p, const QRectF& r, const QString& number = QString(), bool lines = true) {
  p.setPen(QPen(kInk, std::max(1.0, r.width() / 20)));
  p.setBrush(kPaper);
  p.drawRect(r);
  if (lines && number.isEmpty()) {
    p.setPen(QPen(QColor(150, 150, 160), std::max(1.0, r.width() / 22)));
    for (int i = 1; i <= 4; ++i) {
      const qreal y = r.top() + r.height() * i / 5.5;
      p.drawLine(QPointF(r.left() + r.width() * 0.18, y), QPointF(r.right() - r.width() * 0.18, y));
    }
  }
  if (!number.isEmpty()) {
    QFont f("DejaVu Sans", 10, QFont::Bold);
    f.setPixelSize(int(r.height() * 0.5));
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(r, Qt::AlignCenter, number);
  }
}

// Sheets side by side across `r`, each with its page number.
void row(QPainter& p, const QRectF& area, const QStringList& numbers) {
  const QRectF r = area.adjusted(-8, 0, 8, 0);  // the whole width of the button
  const qreal gap = r.width() * 0.03;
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
  const qreal d = r.width() * 0.5;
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
  p.drawEllipse(QPointF(r.left() + w * 0.78, r.top() + h * 0.46), w * 0.05, w * 0.05);
}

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
  for (bool selected : {false, true}) {
    QImage image = canvas(100, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(selected ? QPen(kRed, 6) : QPen(QColor(200, 200, 205), 2));
    p.setBrush(selected ? QColor(255, 235, 235) : QColor(255, 255, 255, 200));
    p.drawRoundedRect(QRectF(4, 4, 92, 92), 14, 14);
    draw(p, QRectF(18, 18, 64, 64));
    p.end();
    image.save(dir + "/" + name + (selected ? "-selected" : "") + ".png");
  }
}

void single(const QString& dir, const QString& name, int w, int h, const Drawing& draw) {
  QImage image = canvas(w, h);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  draw(p, QRectF(0, 0, w, h));
  p.end();
  image.save(dir + "/" + name + ".png");
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(dir);

  // Two copies of a two-page document, in the order the sheets come out: every page number in
  // sight (1 1 2 2 uncollated, 1 2 1 2 collated).
  button(dir, "collate-off", [](QPainter& p, const QRectF& r) { row(p, r, {"1", "1", "2", "2"}); });
  button(dir, "collate-on", [](QPainter& p, const QRectF& r) { row(p, r, {"1", "2", "1", "2"}); });
  button(dir, "duplex-off", [](QPainter& p, const QRectF& r) { sheet(p, QRectF(r.left() + 14, r.top() + 4, 36, 52)); });
  button(dir, "duplex-long", [](QPainter& p, const QRectF& r) {
    sheet(p, QRectF(r.left(), r.top() + 8, 28, 40));
    sheet(p, QRectF(r.left() + 34, r.top() + 8, 28, 40));
    arrow(p, QPointF(r.left() + 14, r.top() + 54), QPointF(r.left() + 48, r.top() + 54),
          QPointF(r.left() + 31, r.top() + 66), 3);
  });
  button(dir, "duplex-short", [](QPainter& p, const QRectF& r) {
    sheet(p, QRectF(r.left() + 14, r.top(), 30, 26));
    sheet(p, QRectF(r.left() + 14, r.top() + 32, 30, 26));
    arrow(p, QPointF(r.left() + 50, r.top() + 10), QPointF(r.left() + 50, r.top() + 46),
          QPointF(r.left() + 62, r.top() + 28), 3);
  });
  button(dir, "color", [](QPainter& p, const QRectF& r) { circles(p, r, true); });
  button(dir, "monochrome", [](QPainter& p, const QRectF& r) { circles(p, r, false); });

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
  single(dir, "error", 16, 16, [](QPainter& p, const QRectF& r) { badge(p, r.adjusted(-r.width() * 1.17, 0, 0, 0)); });
  single(dir, "appicon", 128, 128, [](QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 24, 24);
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
    p.setPen(QPen(kRed, 9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    QFont f("DejaVu Sans", 10, QFont::Bold);
    f.setPixelSize(40);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(r.adjusted(58, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, "NORVIK");
  });
  single(dir, "background", 800, 735, [](QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(248, 248, 250));
    g.setColorAt(1, QColor(222, 224, 230));
    p.fillRect(r, g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 60, 60, 18));
    p.drawEllipse(QPointF(r.right() - 60, r.bottom() - 40), 260, 260);
    p.setBrush(QColor(60, 60, 66, 12));
    p.drawEllipse(QPointF(r.right() - 10, r.bottom() + 40), 180, 180);
  });
  return 0;
}
