-- Logs and start-up readings of the application core.

CREATE TABLE IF NOT EXISTS ErrorLog (
  AutoID INT NOT NULL AUTO_INCREMENT,
  Comp VARCHAR(50),
  Eby VARCHAR(50),
  Edate DATETIME,
  Descr VARCHAR(4000),
  ProfileID VARCHAR(250),
  SerialNoDrive VARCHAR(250),
  ProcedureName VARCHAR(250),
  LNo VARCHAR(250),
  FormName VARCHAR(250),
  KEY (AutoID)
) ENGINE=InnoDB;

-- The activity log; LogID is the session number, read back as its maximum at login.
CREATE TABLE IF NOT EXISTS loginprofile (
  SessionID VARCHAR(100),
  LogID BIGINT NOT NULL DEFAULT 0,
  LoginName VARCHAR(50),
  Machine VARCHAR(50),
  LgDate DATETIME,
  Operations TEXT,
  KEY (LogID)
) ENGINE=InnoDB;

-- One row per patient event; AutoID is numbered by the program as maximum plus one.
CREATE TABLE IF NOT EXISTS PateintHistory (
  AutoID BIGINT NOT NULL DEFAULT 0,
  PatID VARCHAR(50),
  PatName VARCHAR(100),
  Descp VARCHAR(250),
  Dctr VARCHAR(100),
  EnType VARCHAR(20),
  Eby VARCHAR(50),
  Tble VARCHAR(50),
  Edate DATETIME,
  SrvName VARCHAR(250),
  SrvType VARCHAR(100),
  RecptNo VARCHAR(50),
  KEY (AutoID),
  KEY (PatID)
) ENGINE=InnoDB;

-- Broadcast messages, written outside the program.
CREATE TABLE IF NOT EXISTS messages (
  mID INT NOT NULL DEFAULT 0,
  Msg VARCHAR(2000),
  MsgTme INT NOT NULL DEFAULT 0,
  KEY (mID)
) ENGINE=InnoDB;

-- Closed store months, written outside the program.
CREATE TABLE IF NOT EXISTS str_monthclosing (
  CloseMonth DATE
) ENGINE=InnoDB;

-- Colour schemes, written outside the program; the main window takes the login's default
-- "FormColor" row. Colours are kept as the texts they were filled with.
CREATE TABLE IF NOT EXISTS ColorScheme (
  AutoID INT NOT NULL AUTO_INCREMENT,
  SchemeName VARCHAR(100),
  sType VARCHAR(20),
  Color1 VARCHAR(10),
  Color2 VARCHAR(10),
  Color3 VARCHAR(10),
  Color4 VARCHAR(10),
  Color5 VARCHAR(10),
  Color6 VARCHAR(10),
  DefaultScheme INT NOT NULL DEFAULT 0,
  Eby VARCHAR(50),
  KEY (AutoID)
) ENGINE=InnoDB;
