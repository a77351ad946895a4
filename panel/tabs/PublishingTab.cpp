/*
 * Builds three sections: covers, inserted sheets and transparency interleaving. Each has a bound
 * Section switch and a bound media list, plus unbound radio buttons, check boxes and a page field.
 * afterLoad sets the unbound controls from the session's stored values, and afterReload reapplies
 * each section's on/off rules. markSwitches mirrors every unbound control as a True/False choice
 * in the option model so constraints apply to it. Each user edit rechecks the page list, marks the
 * switches and emits changed; beforeConstraintCheck turns an unusable page list into a conflict.
 * extraSettings writes the unbound state back as key/value pairs, and writes nothing when the
 * cover option is absent.
 */
#include "PublishingTab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "ComboBoxEx.h"
#include "NorCheckBoxButton.h"
#include "PageInsertList.h"
#include "PanelSession.h"
#include "kOption.h"

namespace {
// %1 is filled with the border colour where the style is used.
const char* kErrorStyle =
    "QLabel{color: red; font-family: Sans; font-size: 12px; border-width: 1px; border-color: %1; border-style: solid}";

QCheckBox* checkBox(const QString& text, const char* name, QWidget* parent) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  return box;
}
}  // namespace

PublishingTab::PublishingTab(PanelSession* session, QWidget* parent) : Tab(session, parent) {
  auto* column = new QVBoxLayout(this);

  // Covers.
  auto* covers = new QGridLayout();
  // The cast assumes bind returns a NorCheckBoxButton for a Section binding. The same holds for
  // the other two sections.
  auto* cover = static_cast<NorCheckBoxButton*>(bind({"cCovBut", BindingKind::Section, "chkButCvr", tr("Cover mode"), {}, {}, {}, false}));
  cover->iconButton()->setIcon(QIcon(":/icons/covermode"));
  front_ = new QRadioButton(tr("Front"), this);
  front_->setObjectName("rdButCvrFront");
  frontBack_ = new QRadioButton(tr("Front and back"), this);
  frontBack_->setObjectName("rdButCvrFrontBack");
  // The group makes the two cover radios exclusive. Neither is bound, so afterLoad and
  // coverModeToggled set them.
  auto* radios = new QButtonGroup(this);
  radios->addButton(front_);
  radios->addButton(frontBack_);
  frontOut_ = checkBox(tr("Outside"), "chkBxCvrFrontOut", this);
  frontIn_ = checkBox(tr("Inside"), "chkBxCvrFrontIn", this);
  backOut_ = checkBox(tr("Outside"), "chkBxCvrBackOut", this);
  backIn_ = checkBox(tr("Inside"), "chkBxCvrBackIn", this);
  frontOut_->setAccessibleName(tr("Front") + " " + tr("Outside"));
  frontIn_->setAccessibleName(tr("Front") + " " + tr("Inside"));
  backOut_->setAccessibleName(tr("Back") + " " + tr("Outside"));
  backIn_->setAccessibleName(tr("Back") + " " + tr("Inside"));
  QWidget* coverMedia = bind({"CvrM", BindingKind::List, "cmbBxCvrM", tr("Media for cover"), {}, {}, {}, true});
  cover->addChild(coverMedia);
  // The switch spans rows 0 to 4 in column 0, the cover controls use columns 1 to 3, and column 4
  // takes the spare width.
  covers->addWidget(cover, 0, 0, 5, 1, Qt::AlignTop);
  covers->addWidget(new QLabel(tr("Cover mode:"), this), 0, 1);
  covers->addWidget(front_, 0, 2);
  covers->addWidget(frontBack_, 0, 3);
  covers->addWidget(new QLabel(tr("Print onto:"), this), 1, 1);
  covers->addWidget(new QLabel(tr("Front"), this), 2, 1);
  covers->addWidget(frontOut_, 2, 2);
  covers->addWidget(frontIn_, 2, 3);
  covers->addWidget(new QLabel(tr("Back"), this), 3, 1);
  covers->addWidget(backOut_, 3, 2);
  covers->addWidget(backIn_, 3, 3);
  covers->addWidget(labelCell("CvrM"), 4, 1);
  covers->addWidget(coverMedia, 4, 2, 1, 2, Qt::AlignLeft);
  covers->setColumnStretch(4, 1);
  column->addLayout(covers);

  // Inserted sheets.
  auto* inserts = new QGridLayout();
  auto* insert = static_cast<NorCheckBoxButton*>(bind({"cInsBut", BindingKind::Section, "chkButPins", tr("Page insert"), {}, {}, {}, false}));
  insert->iconButton()->setIcon(QIcon(":/icons/pageinsert"));
  insertFront_ = checkBox(tr("Print onto front"), "chkBxPinsPrintOntoFront", this);
  insertBack_ = checkBox(tr("Print onto back"), "chkBxPinsPrintOntoBack", this);
  pages_ = new QLineEdit(this);
  pages_->setObjectName("lnEditPinsPage");
  pages_->setAccessibleName(tr("Insert before pages:"));
  // The validator lets typing start with a digit followed by digits, spaces, commas and hyphens,
  // for example "3, 5-7". Ranges and limits are checked later by parsePageList.
  pages_->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d[\\d ,-]*"), pages_));
  pageError_ = new QLabel(this);
  pageError_->setObjectName("lblPinsPageError");
  pageError_->setStyleSheet(QString(kErrorStyle).arg("red"));
  pageError_->hide();
  QWidget* insertMedia = bind({"Pmed", BindingKind::List, "cmbBxPMed", tr("Media for page"), {}, {}, {}, true});
  insert->addChild(insertMedia);
  inserts->addWidget(insert, 0, 0, 5, 1, Qt::AlignTop);
  inserts->addWidget(new QLabel(tr("Page insert:"), this), 0, 1);
  inserts->addWidget(insertFront_, 1, 1);
  inserts->addWidget(insertBack_, 1, 2);
  auto* pagesLabel = new QLabel(tr("Insert before pages:"), this);
  pagesLabel->setBuddy(pages_);
  inserts->addWidget(pagesLabel, 2, 1);
  inserts->addWidget(pages_, 2, 2);
  inserts->addWidget(pageError_, 3, 1, 1, 2);
  inserts->addWidget(labelCell("Pmed"), 4, 1);
  inserts->addWidget(insertMedia, 4, 2, Qt::AlignLeft);
  inserts->setColumnStretch(3, 1);
  column->addLayout(inserts);

  // Transparency interleaving.
  auto* interleave = new QGridLayout();
  auto* tint = static_cast<NorCheckBoxButton*>(
      bind({"cIntBut", BindingKind::Section, "chkButTint", tr("Transparency interleaving"), {}, {}, {}, false}));
  tint->iconButton()->setIcon(QIcon(":/icons/transparency"));
  backing_ = checkBox(tr("Print onto backing"), "chkBxTintPrintOnto", this);
  QWidget* backingMedia = bind({"Tmed", BindingKind::List, "cmbBxTMed", tr("Media for backing"), {}, {}, {}, true});
  tint->addChild(backingMedia);
  interleave->addWidget(tint, 0, 0, 3, 1, Qt::AlignTop);
  interleave->addWidget(new QLabel(tr("Transparency interleaving:"), this), 0, 1);
  interleave->addWidget(backing_, 1, 1);
  interleave->addWidget(labelCell("Tmed"), 2, 1);
  interleave->addWidget(backingMedia, 2, 2, Qt::AlignLeft);
  interleave->setColumnStretch(3, 1);
  column->addLayout(interleave);
  column->addStretch(1);

  // The section switches are bound, so their edits arrive as Tab::changed with the keyword, and
  // each reapplies only its own section's rules.
  connect(this, &Tab::changed, this, [this](const QString& keyword) {
    if (keyword == "cCovBut") coverModeToggled();
    if (keyword == "cInsBut") pageInsertToggled();
    if (keyword == "cIntBut") interleaveToggled();
  });
  // A radio click first updates the back-cover boxes, then runs the common update.
  for (QRadioButton* r : {front_, frontBack_})
    connect(r, &QRadioButton::clicked, this, [this] {
      coverRadioButtonSelectionChanged();
      userChanged();
    });
  for (QCheckBox* box : {frontOut_, frontIn_, backOut_, backIn_, insertFront_, insertBack_, backing_})
    connect(box, &QCheckBox::clicked, this, &PublishingTab::userChanged);
  // textEdited rather than textChanged, so setText in afterLoad does not count as a user edit.
  connect(pages_, &QLineEdit::textEdited, this, &PublishingTab::userChanged);
}

NorCheckBoxButton* PublishingTab::section(const char* keyword) const {
  // qobject_cast gives null if the widget is not a NorCheckBoxButton. Callers dereference the
  // result directly, so all three section keywords have to be bound.
  return qobject_cast<NorCheckBoxButton*>(widgetFor(keyword));
}

// The switches and boxes from the stored settings.
void PublishingTab::afterLoad() {
  auto stored = [this](const char* key) { return session_->storedValue(key); };
  // All three switches depend on the cover option alone: without cCovBut none is checked, whatever
  // is stored.
  const bool has = option("cCovBut") != nullptr;
  section("cCovBut")->setChecked(has && stored("KmCoverModeEnabled") == "True");
  section("cInsBut")->setChecked(has && stored("KmPageInsertEnabled") == "True");
  section("cIntBut")->setChecked(has && stored("KmIntLvEnabled") == "True");
  (stored("KmCovermodeRadioButtonState") == "2" ? frontBack_ : front_)->setChecked(true);
  // The value is a bit sum, as coverValue builds it: 1 front outside, 2 front inside, 4 back
  // outside, 8 back inside. For example, 13 = 1+4+8 checks front outside and, only under Front and
  // back, both back boxes. An empty value reads as 0.
  const int mode = stored("KmCoverModeValue").toInt();
  frontOut_->setChecked(mode & 1);
  frontIn_->setChecked(mode & 2);
  backOut_->setChecked(frontBack_->isChecked() && (mode & 4));
  backIn_->setChecked(frontBack_->isChecked() && (mode & 8));
  const int insertMode = stored("KmPageinsertValue").toInt();
  // 1 checks front, 2 checks back, 3 checks both, matching extraSettings' sum. The -1 written when
  // the section is off checks neither.
  insertFront_->setChecked(insertMode == 1 || insertMode == 3);
  insertBack_->setChecked(insertMode == 2 || insertMode == 3);
  pages_->setText(stored("KmPageinsertNums"));
  backing_->setChecked(stored("KmIntLvValue") == "2");
}

void PublishingTab::afterReload() {
  // Each handler clears its section's boxes when the switch is off, so loaded values in a
  // switched-off section are dropped. The page check and the marking then see the final state.
  coverModeToggled();
  pageInsertToggled();
  interleaveToggled();
  checkPageInsertInputText();
  markSwitches();
}

// Switching a section off clears what it holds; its rows are editable only while it is on.
void PublishingTab::coverModeToggled() {
  const bool on = option("cCovBut") && section("cCovBut")->isChecked();
  if (!on) {
    front_->setChecked(true);
    for (QCheckBox* box : {frontOut_, frontIn_, backOut_, backIn_}) box->setChecked(false);
  }
  // Only the radios and front boxes follow the switch here. The back boxes also need Front and
  // back, so coverRadioButtonSelectionChanged handles them.
  for (QWidget* w : std::initializer_list<QWidget*>{front_, frontBack_, frontOut_, frontIn_}) w->setEnabled(on);
  coverRadioButtonSelectionChanged();
}

// "Front" has no back cover: its boxes are cleared, so no back-cover bit stays in the sum.
void PublishingTab::coverRadioButtonSelectionChanged() {
  const bool back = section("cCovBut")->isChecked() && frontBack_->isChecked();
  if (!frontBack_->isChecked()) {
    backOut_->setChecked(false);
    backIn_->setChecked(false);
  }
  backOut_->setEnabled(back);
  backIn_->setEnabled(back);
  // The page list is rechecked because the parse depends on whether both front boxes are checked.
  checkPageInsertInputText();
  markSwitches();
}

void PublishingTab::pageInsertToggled() {
  const bool on = option("cInsBut") && section("cInsBut")->isChecked();
  if (!on) {
    insertFront_->setChecked(false);
    insertBack_->setChecked(false);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{insertFront_, insertBack_, pages_}) w->setEnabled(on);
  checkPageInsertInputText();
  markSwitches();
}

void PublishingTab::interleaveToggled() {
  const bool on = option("cIntBut") && section("cIntBut")->isChecked();
  if (!on) backing_->setChecked(false);
  backing_->setEnabled(on);
  markSwitches();
}

void PublishingTab::checkPageInsertInputText() {
  // The check starts valid with no accepted text. A switched-off or absent insert section always
  // passes and hides the message.
  acceptedPages_.clear();
  pagesValid_ = true;
  if (!option("cInsBut") || !section("cInsBut")->isChecked()) {
    pageError_->clear();
    pageError_->hide();
    return;
  }
  // The second argument is whether both front-cover boxes are checked. The FromThree and FromTwo
  // cases report the two lower page bounds shown to the user.
  const PageList list = parsePageList(pages_->text(), frontOut_->isChecked() && frontIn_->isChecked());
  QString message;
  switch (list.problem) {
    case PageListProblem::None:
      // Only a list without a problem is kept, in the parser's own text form, for extraSettings to
      // write.
      acceptedPages_ = list.text();
      break;
    case PageListProblem::Empty:
      message = tr("Please enter your specified pages.");
      break;
    case PageListProblem::Malformed:
      message = tr("Please type a page range.");
      break;
    case PageListProblem::TooMany:
      message = tr("You can only insert up to %1 pages.").arg(kMaxInsertPages);
      break;
    case PageListProblem::FromThree:
      message = tr("You can only enter page numbers between 3 and 511");
      break;
    case PageListProblem::FromTwo:
      message = tr("You can only enter page numbers between 2 and 511");
      break;
  }
  // Any message means the list is invalid. beforeConstraintCheck later turns that into a conflict.
  pagesValid_ = message.isEmpty();
  pageError_->setText(message);
  pageError_->setVisible(!pagesValid_);
}

// The panel's switches in the option model, so the PPD's constraints against them are shown.
void PublishingTab::markSwitches() {
  const struct {
    const char* keyword;
    bool on;
  } switches[] = {
      {"cCovTRad", front_->isChecked()},     {"cCovBRad", frontBack_->isChecked()}, {"cCovPOFO", frontOut_->isChecked()},
      {"cCovPOFI", frontIn_->isChecked()},   {"cCovPOBO", backOut_->isChecked()},   {"cCovPOBI", backIn_->isChecked()},
      {"cInsPrnF", insertFront_->isChecked()}, {"cInsPrnB", insertBack_->isChecked()}, {"cIntPrn", backing_->isChecked()},
  };
  for (const auto& s : switches) {
    kOption* o = option(s.keyword);
    if (!o) continue;
    // Each control becomes a True or False choice. Keywords or choices the model lacks are
    // skipped.
    kChoice* c = o->findChoice(s.on ? "True" : "False");
    if (c) o->markChoice(c);
  }
}

// A box, radio button or the page list changed: the switches are marked and the window checks
// the constraints (an unusable page list holds Apply back).
void PublishingTab::userChanged() {
  checkPageInsertInputText();
  markSwitches();
  // Every control reports under cInsBut, cover ones included, so the constraint pass runs and
  // beforeConstraintCheck can flag the page list.
  emit changed(QStringLiteral("cInsBut"));
}

void PublishingTab::beforeConstraintCheck() {
  // conflicts_ is rebuilt on every pass, so a corrected page list clears the conflict.
  conflicts_.clear();
  if (!pagesValid_) conflicts_.insert("cInsBut");
}

int PublishingTab::coverValue() const {
  int sum = (frontOut_->isChecked() ? 1 : 0) | (frontIn_->isChecked() ? 2 : 0) | (backOut_->isChecked() ? 4 : 0) |
            (backIn_->isChecked() ? 8 : 0);
  // With no box checked, the sum falls back to 16 for Front or 32 for Front and back. For example,
  // front outside plus back inside gives 1|8 = 9, while Front and back with nothing checked gives
  // 32.
  if (sum == 0) sum = frontBack_->isChecked() ? 32 : 16;
  return sum;
}

SettingsList PublishingTab::extraSettings() {
  SettingsList s;
  auto put = [&s](const QString& key, const QString& value) { s.append(std::make_pair(key, value)); };
  // Without the cover option no key is written, matching afterLoad's gating.
  if (!option("cCovBut")) return s;
  const bool cover = section("cCovBut")->isChecked();
  const bool insert = section("cInsBut")->isChecked();
  const bool interleave = section("cIntBut")->isChecked();
  put("KmCoverModeEnabled", cover ? "True" : "False");
  if (cover) {
    put("KmCoverModeValue", QString::number(coverValue()));
    put("KmCovermodeRadioButtonState", frontBack_->isChecked() ? "2" : "1");
    put("KMCoverMedia", widgetValue("CvrM"));
  }
  put("KmPageInsertEnabled", insert ? "True" : "False");
  put("Pins", insert ? "On" : "Off");
  if (insert) {
    const int value = (insertFront_->isChecked() ? 1 : 0) + (insertBack_->isChecked() ? 2 : 0);
    put("KmPageinsertValue", QString::number(value));
    // When the page list is empty or invalid, acceptedPages_ is empty and no page numbers are
    // written.
    if (!acceptedPages_.isEmpty()) put("KmPageinsertNums", acceptedPages_);
    put("KMPageinsertMedia", widgetValue("Pmed"));
  } else {
    // An inserting-off state writes -1, which afterLoad reads as neither side checked.
    put("KmPageinsertValue", "-1");
  }
  put("KmIntLvEnabled", interleave ? "True" : "False");
  // 0 means off, 1 on without backing, 2 on with backing. afterLoad checks the backing box only
  // for "2".
  put("KmIntLvValue", interleave ? (backing_->isChecked() ? "2" : "1") : "0");
  if (interleave) put("KMTransparencyinterleavingMedia", widgetValue("Tmed"));
  return s;
}
