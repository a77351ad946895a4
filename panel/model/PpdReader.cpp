/*
 * Reads a PPD through the CUPS PPD API and fills a kOptionSet with its options, the panel's own
 * on/off switches, the constraints between choices and the option priorities. It also separately
 * reads the few facts that decide whether a PPD belongs to the printer family the panel drives.
 * The PPD handle is held by a unique_ptr that calls ppdClose when it goes out of scope.
 * loadOptionSet runs fixed steps: PPD options and pair constraints, defaults, switches, built-in
 * constraints, priorities, group constraints, and last the constraints copied from conflicts
 * already recorded and compared by priority.
 */
#include "PpdReader.h"

#include <cups/cups.h>
#include <cups/ppd.h>

#include <QCoreApplication>
#include <QFile>
#include <QSet>

namespace {

// Deleter for PpdPtr. unique_ptr does not call it on a null pointer, so a failed open needs no
// separate close.
struct PpdCloser {
  void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};
using PpdPtr = std::unique_ptr<ppd_file_t, PpdCloser>;

PpdPtr openPpd(const QString& path) {
  // An empty path yields a null handle without calling CUPS.
  if (path.isEmpty()) return PpdPtr();
  // The path is converted with the file system's encoding because ppdOpenFile takes a C string; a
  // null result means the file could not be read as a PPD.
  return PpdPtr(ppdOpenFile(QFile::encodeName(path).constData()));
}

// Choice names of the panel's own switches, also used on the switch side of every constraint added
// for them.
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// One of the panel's own switches, with the choices "False" then "True" and no default.
void addSwitch(kOptionSet& set, const QString& keyword, const QString& text) {
  // The third constructor argument is false for these switches and true for the options
  // readPpdOptions copies from the PPD.
  auto option = std::make_unique<kOption>(keyword, text, false);
  option->addChoice(kFalse, kFalse);
  option->addChoice(kTrue, kTrue);
  set.insert(std::move(option));
}

// A Ledgerline switch: "Off" then "On", translated texts, no default.
void addLedgerlineSwitch(kOptionSet& set, const QString& keyword, const QString& text) {
  auto option = std::make_unique<kOption>(keyword, text, false);
  // The stored choice names stay "Off" and "On" so that constraints can name them; only the shown
  // texts are translated.
  option->addChoice(QStringLiteral("Off"), QCoreApplication::translate("kOptionSet", "Off"));
  option->addChoice(QStringLiteral("On"), QCoreApplication::translate("kOptionSet", "On"));
  set.insert(std::move(option));
}

bool hasAttr(ppd_file_t* ppd, const char* name) { return ppdFindAttr(ppd, name, nullptr) != nullptr; }

// Reads the PPD options of the top-level groups with their choices and defaults.
void readPpdOptions(ppd_file_t* ppd, kOptionSet& set) {
  for (int g = 0; g < ppd->num_groups; ++g) {
    ppd_group_t* group = ppd->groups + g;
    for (int o = 0; o < group->num_options; ++o) {
      ppd_option_t* po = group->options + o;
      const QString keyword = QString::fromLatin1(po->keyword);
      // A keyword already in the set is skipped, so the first occurrence across the groups wins.
      if (set.findOption(keyword)) continue;
      auto option = std::make_unique<kOption>(keyword, QString::fromUtf8(po->text), true);
      for (int c = 0; c < po->num_choices; ++c)
        option->addChoice(QString::fromLatin1(po->choices[c].choice), QString::fromUtf8(po->choices[c].text));
      // The PPD default is matched by name against the choices just added.
      option->setDefaultChoice(option->findChoice(QString::fromLatin1(po->defchoice)));
      set.insert(std::move(option));
      // Only options copied from the PPD are recorded here; the add…Switch helpers never record
      // their keywords.
      set.addPpdKeyword(keyword);
    }
  }
}

// The PPD's pair constraints; those between collation and job storage are left to the panel.
void readPpdConstraints(ppd_file_t* ppd, kOptionSet& set) {
  for (int i = 0; i < ppd->num_consts; ++i) {
    const ppd_const_t& c = ppd->consts[i];
    const QString o1 = QString::fromLatin1(c.option1), o2 = QString::fromLatin1(c.option2);
    // The pair is skipped in both orders, since a PPD may list it either way round.
    if ((o1 == "Coll" && o2 == "KCCollate1") || (o1 == "KCCollate1" && o2 == "Coll")) continue;
    set.addConstraint(o1, QString::fromLatin1(c.choice1), o2, QString::fromLatin1(c.choice2));
  }
}

void markDefaults(kOptionSet& set) {
  // Options without a default stay unmarked.
  for (kOption* o : set.options())
    if (o->defaultChoice()) o->markChoice(o->defaultChoice());
}

// Every conflict of `choice` of `keyword` becomes a conflict of the switch's "True".
void copyConflicts(kOptionSet& set, const QString& keyword, const QString& choice, const QString& switchKeyword) {
  kOption* o = set.findOption(keyword);
  kChoice* c = o ? o->findChoice(choice) : nullptr;
  if (!c) return;
  // The copied conflicts are the ones recorded before this call, so the call must come after
  // readPpdConstraints, as loadOptionSet orders it.
  for (const kChoiceRef& pair : c->conflicts())
    set.addConstraint(switchKeyword, kTrue, pair.option->keyword(), pair.choice->name());
}

// The switch of a finishing option with positions (punch, staple) is blocked by exactly what
// blocks every position: the intersection of the conflicts of all choices but "None". An
// intersection that became empty stays empty.
void addIntersectedConflicts(kOptionSet& set, const QString& keyword, const QString& switchKeyword) {
  kOption* o = set.findOption(keyword);
  if (!o) return;
  QVector<kChoiceRef> common;
  // `seeded` tells "no position read yet" apart from an intersection that is already empty. For
  // example, with Pnch choices None, 2Hole and 3Hole whose conflicts are {A,B} and {B,C}, common
  // ends as {B}.
  bool seeded = false;
  for (kChoice* c : o->choices()) {
    if (c->name() == "None") continue;
    const QVector<kChoiceRef> conflicts = c->conflicts();
    if (!seeded) {
      common = conflicts;
      seeded = true;
      continue;
    }
    QVector<kChoiceRef> kept;
    for (const kChoiceRef& pair : common)
      if (conflicts.contains(pair)) kept.append(pair);
    common = kept;
  }
  // When every choice is "None" or there are no choices, `common` stays empty and the switch gets
  // no constraint.
  for (const kChoiceRef& pair : common)
    set.addConstraint(switchKeyword, kTrue, pair.option->keyword(), pair.choice->name());
}

void addFinishingSwitches(ppd_file_t* ppd, kOptionSet& set) {
  Q_UNUSED(ppd);
  if (set.findOption("FldA")) {
    addSwitch(set, "cBiFld", "Bi-fold Mode");
    addSwitch(set, "cTriFld", "Tri-fold Mode");
    copyConflicts(set, "FldA", "Bifold", "cBiFld");
    copyConflicts(set, "FldA", "Trifold", "cTriFld");
    // The bi-fold and tri-fold switches cannot both be True.
    set.addConstraint("cBiFld", kTrue, "cTriFld", kTrue);
  }
  if (set.findOption("Pnch")) {
    addSwitch(set, "cHole", "Punch Mode");
    addIntersectedConflicts(set, "Pnch", "cHole");
  }
  if (set.findOption("Stpl")) {
    addSwitch(set, "cStpl", "Staple Mode");
    addIntersectedConflicts(set, "Stpl", "cStpl");
  }
}

void addCoverSwitches(kOptionSet& set) {
  // Without a CvrM option, none of the cover, insert or interleave switches is added.
  if (!set.findOption("CvrM")) return;
  const QPair<const char*, const char*> covers[] = {
      {"cCovBut", "Cover mode"},
      {"cCovTRad", "Cover mode front"},
      {"cCovBRad", "Cover mode front and back"},
      {"cCovPOFO", "Cover mode front outside"},
      {"cCovPOFI", "Cover mode front inside"},
      {"cCovPOBO", "Cover mode back outside"},
      {"cCovPOBI", "Cover mode back inside"},
      {"cInsBut", "Page insert mode"},
      {"cInsPrnF", "Page insert print onto front"},
      {"cInsPrnB", "Page insert print onto back"},
      {"cIntBut", "Transparency interleaving mode"},
      {"cIntPrn", "Transparency print onto backing"},
  };
  for (const auto& cover : covers) addSwitch(set, cover.first, cover.second);
  // Each front or back position needs cover mode on: cCovBut False excludes each of them being
  // True.
  for (const char* k : {"cCovPOFI", "cCovPOFO", "cCovPOBI", "cCovPOBO"}) set.addConstraint("cCovBut", kFalse, k, kTrue);
  // The back positions also need the front-and-back cover switch.
  for (const char* k : {"cCovPOBI", "cCovPOBO"}) set.addConstraint("cCovBRad", kFalse, k, kTrue);
  // Printing onto an inserted page needs page insert mode.
  for (const char* k : {"cInsPrnF", "cInsPrnB"}) set.addConstraint("cInsBut", kFalse, k, kTrue);
  set.addConstraint("cIntBut", kFalse, "cIntPrn", kTrue);
  // Interleaving excludes both cover mode and page insert mode.
  set.addConstraint("cCovBut", kTrue, "cIntBut", kTrue);
  set.addConstraint("cInsBut", kTrue, "cIntBut", kTrue);
}

void addJobSwitches(ppd_file_t* ppd, kOptionSet& set) {
  // A switch is added only when the model offers it: an option already in the set, or a PPD
  // attribute. Private print alone needs its attribute's value to read "True"; the other
  // attributes only need to be present.
  if (set.findOption("KCCollate1")) addSwitch(set, "cJobStore", "Job storage");
  if (set.findOption("KmManagment")) addSwitch(set, "cJobAccount", "Job accounting");
  if (hasAttr(ppd, "SupportsUserLogin")) addSwitch(set, "cUserLogin", "User login");
  if (hasAttr(ppd, "JobFinishNotice")) addSwitch(set, "cEmail", "Email notification");
  if (hasAttr(ppd, "SupportsCustomJobName")) addSwitch(set, "cJobName", "Custom job name");
  ppd_attr_t* privatePrint = ppdFindAttr(ppd, "SupportsPrivatePrint", nullptr);
  if (privatePrint && privatePrint->value && QString::fromLatin1(privatePrint->value) == kTrue)
    addSwitch(set, "cPrivatePrint", "Private print");
  if (hasAttr(ppd, "SupportsCustomBox")) addSwitch(set, "cCustomBox", "Custom box");
  // Job accounting and user login exclude each other.
  set.addConstraint("cJobAccount", kTrue, "cUserLogin", kTrue);
}

// Built-in pair constraints: each row excludes every right entry for every left entry.
struct PairRule {
  // Each entry is a keyword and a choice joined by one blank, which addBuiltInConstraints splits
  // apart.
  QStringList excluding;  // "keyword choice"
  QStringList excluded;
};

void addBuiltInConstraints(kOptionSet& set) {
  // The Ledgerline rows say that QLVToggle Off forbids its three sub-switches from being On, and
  // that QLVToggle On excludes the job and cover switches.
  const PairRule rules[] = {
      {{"cCovBut True", "cInsBut True", "cIntBut True"}, {"KCBooklet Left"}},
      {{"cCovBut True", "cInsBut True", "cIntBut True"}, {"KCBooklet Right"}},
      {{"cCovPOFI True", "cCovPOBO True", "cInsPrnB True"}, {"Duplex None"}},
      {{}, {"cIntBut True"}},  // MediaType: filled in below
      {{"cCovBut True", "cInsBut True", "cIntBut True", "cJobStore True", "cSuper True"}, {"Coll False"}},
      {{"QLVToggle Off"}, {"QLVDuplex On", "QLVDorezuva On", "QLVColorMode On"}},
      {{"QLVDuplex On"}, {"Duplex None"}},
      {{"QLVDorezuva On"}, {"Ecop Off"}},
      {{"QLVColorMode On"}, {"ColorModel CMYK", "ColorModel RGB"}},
      {{"QLVToggle On"},
       {"cJobAccount True", "cUserLogin True", "cJobStore True", "cCovBut True", "cInsBut True", "cIntBut True"}},
      {{"Wren False"}, {"Wflg True"}},
      {{"ColorModel Gray"}, {"Wclr Red", "Wclr Green", "Wclr Blue"}},
  };
  for (const PairRule& rule : rules) {
    QStringList excluding = rule.excluding;
    if (excluding.isEmpty()) {
      // Every media type except transparencies excludes interleaving.
      if (kOption* media = set.findOption("MediaType"))
        for (kChoice* c : media->choices())
          if (c->name() != "Transparency") excluding.append("MediaType " + c->name());
    }
    for (const QString& left : excluding)
      for (const QString& right : rule.excluded) {
        // Every fixed entry holds one blank, so l[0] and r[0] are keywords and l[1] and r[1] are
        // choices.
        const QStringList l = left.split(' '), r = right.split(' ');
        // Every left entry is paired with every right entry: the collation row, five by one, adds
        // five constraints.
        set.addConstraint(l[0], l[1], r[0], r[1]);
      }
  }
}

void setPriorities(kOptionSet& set) {
  // Each keyword gets its row's number, and options not listed keep whatever priority kOptionSet
  // gives them. This must run before addDerivedConstraints, which compares these numbers.
  const QPair<int, QStringList> table[] = {
      {0, {"Option17", "QLVToggle"}},
      {1, {"QLVDorezuva", "QLVColorMode", "Option8", "Option18", "Option19", "Option20", "Option21", "Option22",
           "Option25", "Option26", "Option27", "Option01"}},
      {2, {"InputSlot", "ColorModel", "Wren"}},
      {3, {"PageSize", "MediaType", "Crep", "Wclr", "Wang"}},
      {4, {"QLVDuplex"}},
      {5, {"Wflg", "Wtrans", "Cadj", "Duplex", "Ecop", "Resolution", "RCM", "KCBooklet"}},
      {6, {"WTyp", "cBiFld", "cTriFld", "cHole", "KIR", "GBTn", "KCGlossmode", "CaHueMaster", "CaHr", "CaHy", "CaHg",
           "CaHc", "CaHb", "CaHm", "Cast", "Cabt", "Cact", "CaCR", "CaMG", "CaYB", "Fold", "FldA", "Sep", "Stpl",
           "cStpl", "Pnch", "cPnch", "Rotate"}},
      {7, {"cCovBut", "cIntBut", "cInsBut", "KCCollate1", "cJobAccount", "cUserLogin", "cJobStore"}},
      {8, {"cCovTRad", "cCovBRad", "cCovPOFO", "cCovPOFI", "cCovPOBO", "cCovPOBI", "cInsPrnF", "cInsPrnB", "cIntPrn",
           "CvrM", "Pmed", "Tmed", "cSuper"}},
      {9, {"OutputBin", "KCSuperWatermark"}},
      {10, {"Coll"}},
  };
  for (const auto& row : table)
    for (const QString& keyword : row.second) set.setPriority(keyword, row.first);
}

// Three-entry constraints of the PPD's cupsUIConstraints lines, then the built-in ones.
void addGroupConstraints(ppd_file_t* ppd, kOptionSet& set) {
  // Each cupsUIConstraints attribute becomes one group constraint, its value split at '*' into
  // "keyword choice" pieces.
  for (ppd_attr_t* attr = ppdFindAttr(ppd, "cupsUIConstraints", nullptr); attr;
       attr = ppdFindNextAttr(ppd, "cupsUIConstraints", nullptr)) {
    if (!attr->value) continue;
    QVector<QPair<QString, QString>> entries;
    for (const QString& piece : QString::fromLatin1(attr->value).split('*')) {
      const QStringList fields = piece.split(' ');
      // A piece without a choice, such as the empty text before the first '*', is skipped.
      if (fields.size() < 2) continue;
      // Choices are mapped onto the panel's switches: a Bifold or Trifold choice of any option
      // becomes that switch's True, and any Stpl or Pnch choice becomes cStpl or cHole True. For
      // example, "*Pnch 2Hole *Duplex None" gives {cHole True, Duplex None}.
      if (fields[1] == "Bifold") entries.append({"cBiFld", kTrue});
      else if (fields[1] == "Trifold") entries.append({"cTriFld", kTrue});
      else if (fields[0] == "Stpl") entries.append({"cStpl", kTrue});
      else if (fields[0] == "Pnch") entries.append({"cHole", kTrue});
      else entries.append({fields[0], fields[1]});
    }
    set.addGroupConstraint(entries);
  }
  // Fixed three-entry groups tie stapling to booklet side with Option22 False, and to no booklet
  // on Statement or A5 paper.
  set.addGroupConstraint({{"KCBooklet", "Left"}, {"Option22", kFalse}, {"cStpl", kTrue}});
  set.addGroupConstraint({{"KCBooklet", "Right"}, {"Option22", kFalse}, {"cStpl", kTrue}});
  set.addGroupConstraint({{"KCBooklet", "None"}, {"PageSize", "Statement"}, {"cStpl", kTrue}});
  set.addGroupConstraint({{"KCBooklet", "None"}, {"PageSize", "A5"}, {"cStpl", kTrue}});
}

// Conflicts of a weaker option's choice that follow from a stronger option's choice.
void copyWeakerConflicts(kOptionSet& set, const QString& keyword, const QString& choice, const QString& target,
                         const QString& targetChoice) {
  kOption* o = set.findOption(keyword);
  kOption* t = set.findOption(target);
  kChoice* c = o ? o->findChoice(choice) : nullptr;
  if (!c || !t) return;
  // Only conflicts with an option whose priority number exceeds the target's are copied. For
  // example, a conflict of Coll False with a priority-5 option becomes a conflict of Option18
  // None, whose priority is 1.
  for (const kChoiceRef& pair : c->conflicts())
    if (pair.option->priority() > t->priority())
      set.addConstraint(target, targetChoice, pair.option->keyword(), pair.choice->name());
}

void addDerivedConstraints(kOptionSet& set) {
  if (set.findOption("Coll") && set.findOption("Option18"))
    copyWeakerConflicts(set, "Coll", kFalse, "Option18", "None");
  if (set.findOption("Duplex") && set.findOption("QLVDuplex")) {
    copyWeakerConflicts(set, "Duplex", "DuplexTumble", "QLVDuplex", "On");
    copyWeakerConflicts(set, "Duplex", "DuplexNoTumble", "QLVDuplex", "On");
  }
  // Every job storage choice except None excludes Option18 None.
  if (kOption* storage = set.findOption("KCCollate1"))
    for (kChoice* k : storage->choices())
      if (k->name() != "None") set.addConstraint("Option18", "None", "KCCollate1", k->name());
  set.addConstraint("cPrivatePrint", kTrue, "Option18", "None");
  set.addConstraint("cCustomBox", kTrue, "Option18", "None");
}

// Fills the set from an opened PPD, step by step; the order matters because later steps copy
// the conflicts that earlier ones recorded.
void loadOptionSet(ppd_file_t* ppd, kOptionSet& set) {
  // ppdLocalize puts the PPD's translated texts in place for the current locale before any text is
  // copied.
  ppdLocalize(ppd);
  bool direct = false;
  // Any *cupsFilter entry containing "ras" or "pdf" makes the printer direct print.
  for (int i = 0; i < ppd->num_filters; ++i) {
    const QString filter = QString::fromLatin1(ppd->filters[i]);
    if (filter.contains("ras") || filter.contains("pdf")) direct = true;
  }
  set.setDirectPrint(direct);
  set.setModelName(ppd->modelname ? QString::fromUtf8(ppd->modelname) : QString());
  readPpdOptions(ppd, set);
  readPpdConstraints(ppd, set);
  markDefaults(set);
  addFinishingSwitches(ppd, set);
  addCoverSwitches(set);
  addJobSwitches(ppd, set);
  if (set.findOption("KCSuperWatermark")) addSwitch(set, "cSuper", "Super Watermark");
  // These four Ledgerline switches are added for every PPD, unlike the conditional switches above.
  addLedgerlineSwitch(set, "QLVToggle", "Ledgerline");
  addLedgerlineSwitch(set, "QLVDuplex", "Net Duplex");
  addLedgerlineSwitch(set, "QLVDorezuva", "Net Dorezuva");
  addLedgerlineSwitch(set, "QLVColorMode", "Net Color Mode");
  // The built-in constraints need every switch to exist already, and the derived constraints need
  // both the priorities and the earlier conflicts.
  addBuiltInConstraints(set);
  setPriorities(set);
  addGroupConstraints(ppd, set);
  addDerivedConstraints(set);
}

}  // namespace

bool loadOptionSetFromFile(const QString& path, kOptionSet& set) {
  PpdPtr ppd = openPpd(path);
  // On a failed open, `set` is left as it was.
  if (!ppd) return false;
  loadOptionSet(ppd.get(), set);
  return true;
}

bool readPpdFamilyFacts(const QString& path, PpdFamilyFacts& facts) {
  PpdPtr ppd = openPpd(path);
  if (!ppd) return false;
  // `facts` is reset only once the open has succeeded, so a failure leaves the caller's values in
  // place.
  facts = PpdFamilyFacts();
  facts.manufacturer = ppd->manufacturer ? QString::fromUtf8(ppd->manufacturer) : QString();
  for (int i = 0; i < ppd->num_filters; ++i) facts.filters.append(QString::fromLatin1(ppd->filters[i]));
  // A 1284DeviceID attribute without a value still sets hasDeviceId, with an empty deviceId.
  if (ppd_attr_t* id = ppdFindAttr(ppd.get(), "1284DeviceID", nullptr)) {
    facts.hasDeviceId = true;
    facts.deviceId = id->value ? QString::fromLatin1(id->value) : QString();
  }
  return true;
}

bool isFamilyPpd(const PpdFamilyFacts& facts) {
  // All four tests must pass: a known manufacturer, one of the suite's filters, a device id, and
  // "MFG:Norv" inside that id.
  if (facts.manufacturer != "Norvik" && facts.manufacturer != "Pell_Ferrox") return false;
  bool ourFilter = false;
  for (const QString& f : facts.filters)
    if (f.contains("norfilter_F") || f.contains("norfilter_ras_F") || f.contains("norfilter_pdf_F")) ourFilter = true;
  return ourFilter && facts.hasDeviceId && facts.deviceId.contains("MFG:Norv");
}

