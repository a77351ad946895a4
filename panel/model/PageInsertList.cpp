/*
 * Reads a comma-separated list of pages and ranges into a sorted list of distinct pages and stops
 * at the first problem it meets. text() writes the pages back, joined by commas.
 */
#include "PageInsertList.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

QString PageList::text() const {
  QStringList parts;
  for (int p : pages) parts << QString::number(p);
  return parts.join(',');
}

PageList parsePageList(const QString& text, bool frontCoverBothSides) {
  PageList result;
  if (text.trimmed().isEmpty()) {
    result.problem = PageListProblem::Empty;
    return result;
  }
  static const QRegularExpression item(QStringLiteral("^\\s*(\\d+)\\s*(?:-\\s*(\\d+)\\s*)?$"));
  // The cover's pages are refused: with both cover sides printed the list starts at 3, else at 2.
  const int lowest = frontCoverBothSides ? 3 : 2;
  const PageListProblem range = frontCoverBothSides ? PageListProblem::FromThree : PageListProblem::FromTwo;
  QVector<int> pages;
  for (const QString& part : text.split(',')) {
    const QRegularExpressionMatch m = item.match(part);
    if (!m.hasMatch()) {
      result.problem = PageListProblem::Malformed;
      return result;
    }
    bool okA = false, okB = true;
    const qlonglong a = m.captured(1).toLongLong(&okA);
    const qlonglong b = m.captured(2).isEmpty() ? a : m.captured(2).toLongLong(&okB);
    if (!okA || !okB) {  // more digits than any page number has
      result.problem = range;
      return result;
    }
    // A reversed range such as "7-5" counts as malformed, not as out of range.
    if (b < a) {
      result.problem = PageListProblem::Malformed;
      return result;
    }
    // The range is checked before it is counted out.
    if (a < lowest || b > kLastInsertPage) {
      result.problem = range;
      return result;
    }
    // Repeated pages are skipped, so "3,3-5" counts three pages. In "2-20", pages 2 to 11 make
    // ten, and appending 12 gives eleven, so the list fails with TooMany.
    for (int p = static_cast<int>(a); p <= static_cast<int>(b); ++p)
      if (!pages.contains(p)) {
        pages.append(p);
        if (pages.size() > kMaxInsertPages) {
          result.problem = PageListProblem::TooMany;
          return result;
        }
      }
  }
  std::sort(pages.begin(), pages.end());
  result.pages = pages;
  return result;
}
