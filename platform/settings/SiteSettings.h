#pragma once
// The site settings file: what the original fixed inside the program (server, credentials, host
// names, folders) is read from an INI file so a site can set it. Path: $TAVK_SETTINGS, else the
// per-user ~/.config/Tavk/site.ini, else /etc/tavk/site.ini. Missing keys keep the built-in values.
#include <QString>
#include <QStringList>

namespace settings {

// A leading "~" or "~/" of a folder or socket setting stands for the user's home folder, as in a shell.
QString expandHome(const QString& path);

QString defaultWorkFolder();    // ~/.local/share/Tavk/SvcHost
QString defaultExportFolder();  // the home folder, with a trailing "/"

struct Site {
    // [database]
    QString server;                 // empty: start the embedded private server
    int port = 3306;
    QString socket;                 // a Unix socket instead of server/port when set
    // Seconds a statement waits for a server that does not answer before it fails as a lost
    // connection; long enough for the largest report of a year. 0: no limit.
    int readTimeout = 600;
    QString user = "root";
    QString password = "kublanex7142";  // the built-in server password, now a setting
    QStringList dbHosts;            // computer names of the machines the server runs on
    QString startDatabase = "HOS1011";
    QString archiveDatabase = "fastav0708";   // the 2007-08 archived book
    QString archiveDatabase2 = "fastav0809";  // the 2008-09 archived book
    QString previousYearDatabase = "hos1617";  // the year the medicine return may search ("Find in 1617")
    QString year1516Database = "hos1516";  // the 2015-2016 year, which the fixed-asset placement report
                                           // lists beside the year logged into; empty: that year only
    QString archiveServer2;         // where the 2008-09 book is: empty never opens it; "main" the main
                                    // server (its socket when it has one); else a host, with the main
                                    // connection's port, user and password
    // [folders]
    QString reportHost = "fileserver";  // host of the report share
    QString reportShare;            // when set, replaces "\\host\Hospital_Reports\"
    QString workFolder = defaultWorkFolder();      // local work folder, emptied at every main window
    QString exportFolder = defaultExportFolder();  // spreadsheet exports; ends with a separator
    // [print]
    QString printTarget = "printer";  // "printer" or "folder"
    QString printFolder;            // PDFs land here when the target is "folder"
    QString printerName;            // empty: the system's default printer
    // [embedded]
    QString localDataDir;           // data folder of the embedded server; empty: per-user default
    // [maintenance]
    QString maintenanceUser = "Velkor";
    QString maintenancePassword = "Kw";
    // [workstation]
    QString dateFormat = "dd/MM/yyyy";  // the workstation's short date format (Qt pattern)
    // [update]
    QString updateUrl;              // http(s) address of the new program file; empty: no update offered
    // [locations]
    QString branch1 = "City Branch";   // the two branch locations a voucher may name besides the site's own
    QString branch2 = "Cantt Branch";
    // [college]
    QString branchDesk = "City Desk";        // the college's sale point in a branch town
    QString hospitalDesk = "Hospital Desk";  // the college's sale point at another hospital
    // [counter]
    QString fullDiscountLogin1;     // two logins besides the maintenance login that see the counter's
    QString fullDiscountLogin2;     // full-discount switch; empty: nobody further
    // [medicine_return]
    QString previousYearLogin1;     // two logins besides the maintenance login that see the medicine
    QString previousYearLogin2;     // return's "Find in 1617"; empty: nobody further
    // [patient_free]
    QString patientFreeUpdateLogin; // the login besides the maintenance login that updates saved
                                    // means assessments; empty: nobody further
    // [mail]
    QString mailUser = "norvex";          // the SMTP account a laboratory report is mailed from
    QString mailPassword = "quilbrando";  // never shown or logged
    QString mailDomain1 = "@yahoo.com";   // the two address domains of the mail dialog, each with
    QString mailHost1 = "smtp.mail.yahoo.com";  // its provider's SMTP host; the second is chosen at start
    QString mailDomain2 = "@gmail.com";
    QString mailHost2 = "smtp.gmail.com";
    QString mailPort = "465";             // text as the dialog's box holds it; a non-number is refused there
    bool mailSsl = true;                  // implicit TLS
    QString mailCaBundle;                 // PEM file of trusted CAs; empty: the system's
    // [hospital]
    QString hospitalName;     // the heading of the laboratory report; all three empty: no such heading
    QString hospitalAddress;
    QString hospitalPhone;
    // [admin]
    QString contactMail;      // the address of the policy switches' contact link; empty: the link does nothing
};

QString settingsPath();        // the file that is (or would be) read
Site load();                   // reads the file, or the built-in values when there is none
Site load(const QString& path);
const Site& site();            // the settings in force for this run
void setSite(const Site& s);   // tests and start-up

}  // namespace settings
