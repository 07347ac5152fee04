-- Users, logins and rights. Rows are found by their texts (login name, venue, caption); the year
-- database's case-insensitive collation is what matches the typed and the upper-cased forms.

-- One row per user. Logid is maximum plus one, first 1000; the key stops two workstations saving the
-- same next number. Pwd/Pwd2 hold the stored form of a password (the old character shift, or a salted
-- hash for passwords written since), hence their width. Dsable defaults to 0: the creation leaves it out.
CREATE TABLE IF NOT EXISTS login (
  Logid INT NOT NULL,
  LoginName VARCHAR(50),
  Pwd VARCHAR(255),
  Pwd2 VARCHAR(255),
  Edate DATETIME,
  Usr VARCHAR(50),
  Dsable INT NOT NULL DEFAULT 0,
  LoginOn VARCHAR(100),
  PwrUsr INT DEFAULT 0,
  dept VARCHAR(100),
  VcBilled INT(1),
  VcCash INT(1),
  VcBilledMulipleEntery INT(1),
  PRIMARY KEY (Logid),
  KEY (LoginName)
) ENGINE=InnoDB;

-- The venues ("Login To"), filled outside the program; the lists take the first column as item data.
CREATE TABLE IF NOT EXISTS loginto (
  VnuID INT NOT NULL,
  vENU VARCHAR(100),
  Dsable INT NOT NULL DEFAULT 0,
  VnuType VARCHAR(50),
  KEY (VnuID)
) ENGINE=InnoDB;

-- The venues each login may sign in to; any one row allows the venue.
CREATE TABLE IF NOT EXISTS logintovrfy (
  SrNo INT NOT NULL DEFAULT 0,
  LoginName VARCHAR(50),
  LoginTo VARCHAR(100),
  KEY (LoginName)
) ENGINE=InnoDB;

-- Menu and report rights: one row per caption a login may use. SrNo numbers a save, it is no key.
CREATE TABLE IF NOT EXISTS LoginRights (
  SrNo INT NOT NULL DEFAULT 0,
  DisplayMnu VARCHAR(100),
  updLogin VARCHAR(50),
  Edate DATETIME,
  Eby VARCHAR(50),
  KEY (updLogin)
) ENGINE=InnoDB;

-- The entries of the main window's menus that rights can be given for, rebuilt from the menus.
CREATE TABLE IF NOT EXISTS menuname (
  DispName VARCHAR(100),
  ProgName VARCHAR(100),
  MnuType VARCHAR(20)
) ENGINE=InnoDB;

-- Special rights; the rights loader creates the same table when a database lacks it.
CREATE TABLE IF NOT EXISTS loginrightspr (
  SrNo varchar(10) NOT NULL,
  DisplayMnu varchar(20) NOT NULL,
  updLogin varchar(220) NOT NULL,
  Edate datetime NOT NULL,
  Eby varchar(10) NOT NULL,
  AutoID int(10) NOT NULL auto_increment,
  Dsable int(2) default NULL,
  PRIMARY KEY (AutoID)
) ENGINE=InnoDB AUTO_INCREMENT=26 DEFAULT CHARSET=latin1;

-- The services each workstation may open. SrNo is the server's number (from 1); a row grants its
-- service only when SrNo is not 0.
CREATE TABLE IF NOT EXISTS Login_System_Rights (
  SrNo INT NOT NULL AUTO_INCREMENT,
  ComputerID VARCHAR(50),
  ComputerName VARCHAR(100),
  Service VARCHAR(100),
  Eby VARCHAR(50),
  Edate DATETIME,
  Catagory VARCHAR(50),
  KEY (SrNo),
  KEY (ComputerID)
) ENGINE=InnoDB;

-- The workstations that have signed in, by their identifier in stored form, so the workstation
-- rights form can name the computer behind an identifier and list the workstations it knows.
CREATE TABLE IF NOT EXISTS Login_Workstations (
  ComputerID VARCHAR(50) NOT NULL,
  ComputerName VARCHAR(100),
  LastLogin DATETIME,
  LastUser VARCHAR(50),
  PRIMARY KEY (ComputerID)
) ENGINE=InnoDB;

-- System switches, one row per switch.
CREATE TABLE IF NOT EXISTS mislenousN (
  Descp VARCHAR(100) NOT NULL,
  Value VARCHAR(100),
  PRIMARY KEY (Descp)
) ENGINE=InnoDB;
