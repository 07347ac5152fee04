#pragma once
// The statements of the login administration that several forms share: the save numbers of the
// rights tables, the rights rows of a login, the list of menu entries that rights can be given for,
// and the workstations the program has seen.
//
// A save that replaces a login's or a workstation's rows runs its statements in one transaction on
// MainConn (data::Transaction), so a failure half-way leaves the rows as they were before the save.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace users {

// The number all rows of one save share: the table's largest SrNo plus one, 0 for an empty table.
// A failed read is raised, never taken for an empty table.
int NextSaveNo(const QString& table);
// NextSaveNo of LoginRights.
int NextLoginRightsSaveNo();

// One LoginRights row per caption (duplicates kept), all with save number srNo, Edate = now by the
// workstation clock, Eby = CurUser; one statement. Nothing is deleted.
void InsertLoginRights(const QString& login, const QStringList& captions, int srNo);

// The workstation clock as "yyyy-mm-dd hh:mm:ss": CurDateTime, or the clock itself before the main
// window has set it.
QString WorkstationNow();

// "Menu" for a control name beginning "MNU", "Reports" for "RPT" (letter case ignored), else empty.
QString MenuTypeOf(const QString& controlName);
// The captions (DispName) menuname holds for rights of one kind ("Menu" without separators, or
// "Reports"), by caption, as stored: a NULL stays NULL, so that the form meets it at its own row.
QVariantList MenuCaptions(const QString& type);

// The DisplayMnu of each LoginRights row of a login, in the order read, as stored (a NULL stays NULL).
QVariantList LoginRightCaptions(const QString& login);
// Removes every LoginRights row of a login.
void RemoveLoginRights(const QString& login);

// The keys (DisplayMnu) of a login's active special rights (loginrightSPR, Dsable empty or 0), as
// stored (a NULL stays NULL).
QVariantList ActiveSpecialRights(const QString& login);
// Marks every special right of a login withdrawn (Dsable 1).
void WithdrawSpecialRights(const QString& login);
void AddSpecialRight(const QString& key, const QString& login, const QString& when);

// Replaces every menuname row with one row per "MNU"/"RPT" entry of the main window's menu tree
// (core::menuTable(), separators as "-"), in tree order, in one transaction. Returns the rows written.
int RebuildMenuName();

// The computer name under which a workstation identifier (plain form) is known: where it last
// signed in, else the name stored with its service rights, else this computer's own name when the
// identifier is this workstation's. "0" when it is not known; a failed look-up is raised.
QString KnownComputerName(const QString& plainId);
// Notes that this workstation (WorkstationID, its computer name) signed in, for the rights form's
// look-up. Every failure is ignored: an older database without the table only loses the note.
void NoteWorkstation();

}  // namespace users
