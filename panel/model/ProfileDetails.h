// The readable form of a profile for the profile list's details view: its settings in groups
// (Profiles, Basic, Layout, Finishing, Imaging, Job, Watermark, Ledgerline), each key with its
// label and the display text of its stored choice as the profile's printer model names it.
// Only the keys of the groups are shown; every other stored value (stored login values, access
// codes and the like) never reaches the view.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

class kOptionSet;

struct ProfileDetailRow {
  QString key;
  QString label;
  QString text;
};

struct ProfileDetailGroup {
  QString title;
  QVector<ProfileDetailRow> rows;
};

// `model`: the option model of the profile's printer model, built from its installed PPD;
// null when there is none, and every row then reads "ERROR 3".
QVector<ProfileDetailGroup> profileDetails(const QByteArray& profileText, const kOptionSet* model);
