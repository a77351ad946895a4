// The page list of inserted sheets ("3, 5-7"): read, checked and normalised before anything is
// expanded, so no list can make the panel count to two thousand million.
#pragma once

#include <QString>
#include <QVector>

enum class PageListProblem {
  None,
  Empty,          // "Please enter your specified pages."
  Malformed,      // "Please type a page range."
  TooMany,        // more pages than the filter inserts
  FromThree,      // the front cover is printed on both sides: pages 3 to 511
  FromTwo,        // pages 2 to 511
};

// The most inserted sheets the PostScript filter makes, and the highest page it counts to.
constexpr int kMaxInsertPages = 10;
constexpr int kLastInsertPage = 511;

struct PageList {
  QVector<int> pages;  // ascending, without repeats; empty unless problem is None
  PageListProblem problem = PageListProblem::None;
  QString text() const;  // "3,5,6,7"
};

// `frontCoverBothSides`: the front cover is printed outside and inside, so pages 1 and 2 are
// the cover's.
PageList parsePageList(const QString& text, bool frontCoverBothSides);
