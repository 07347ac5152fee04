-- Human resources.

-- The employee register. Rows are only ever added; EmpID is the largest key plus one, read at the
-- save, and the primary key refuses a key another workstation took meanwhile. Salary, duty hours and
-- the leave days are kept as typed. Pic is the photo file's full path as it was chosen (older rows
-- keep the paths of the old workstations).
CREATE TABLE IF NOT EXISTS HR_Employee (
  EmpID INT NOT NULL,
  EmpCode VARCHAR(20),
  EmpName VARCHAR(40),
  SODO VARCHAR(20),
  FATHER VARCHAR(20),
  Phone VARCHAR(20),
  Mobile VARCHAR(20),
  NIC VARCHAR(20),
  ADDRS VARCHAR(20),
  DOJ DATE,
  CNTTYPE VARCHAR(20),
  DEPT VARCHAR(100),
  DESG VARCHAR(40),
  Eby VARCHAR(50),
  Edate VARCHAR(20),
  Salary VARCHAR(20),
  DutyHrs VARCHAR(20),
  Pic VARCHAR(255),
  OvrTm VARCHAR(20),
  Exect VARCHAR(20),
  ShftWrkr VARCHAR(20),
  CsLv VARCHAR(40),
  ErnLc VARCHAR(40),
  SkLv VARCHAR(40),
  CsFl VARCHAR(20),
  ErnFL VARCHAR(20),
  SkFl VARCHAR(20),
  Trnsprt VARCHAR(20),
  gEND VARCHAR(20),
  PRIMARY KEY (EmpID),
  KEY (EmpCode)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The HR lists: employee categories (the category form writes only AutoID, Catag and Descrp, so a
-- category gets no desType and never enters a leave list) and the leave form's adjustment types and
-- leave types (desType 'LeaveAdjType' and 'LeaveTypes', a site's own rows).
CREATE TABLE IF NOT EXISTS HR_Misc (
  AutoID INT NOT NULL,
  Catag VARCHAR(20),
  Descrp VARCHAR(40),
  desType VARCHAR(20) DEFAULT NULL,
  Dsable INT DEFAULT 0,
  PRIMARY KEY (AutoID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Leave requests: added by HR as 'Forward', decided 'Approve' or 'NOT Approve' by the director of
-- administration (DARMRK, DADATE). NfDys is DTo minus DFrm in days. EmpCode is the code as typed;
-- the figures compare it as a number.
CREATE TABLE IF NOT EXISTS Hr_LeaveAdjust (
  AutoID INT NOT NULL,
  EmpCode VARCHAR(20),
  EmpName VARCHAR(40),
  EmpDesig VARCHAR(40),
  EmpAutoID VARCHAR(20),
  Year VARCHAR(10),
  AdjType VARCHAR(40),
  DFrm DATE,
  DTo DATE,
  NfDys INT,
  LvType VARCHAR(40),
  ApDate DATE,
  Remarks VARCHAR(150),
  Status VARCHAR(20),
  Eby VARCHAR(50),
  Edate DATETIME,
  DARMRK VARCHAR(150),
  DADATE DATETIME,
  PRIMARY KEY (AutoID),
  KEY (Status),
  KEY (EmpCode)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Duty shifts: a name, ten times of day, seven figures as typed and a remark. The screen pairs some
-- captions with columns of other names (the shift's end time is OST); stored shifts read back by them.
CREATE TABLE IF NOT EXISTS HR_ShiftTiming (
  AutoID INT NOT NULL,
  Shift VARCHAR(20),
  SST TIME,
  SETM TIME,
  AAT TIME,
  AFT TIME,
  SLT TIME,
  OST TIME,
  BST TIME,
  BET TIME,
  HDST TIME,
  HDET TIME,
  HlfShftBsOn VARCHAR(20),
  HDMH VARCHAR(20),
  HDMinH VARCHAR(20),
  EOTMH VARCHAR(20),
  TH VARCHAR(20),
  BD VARCHAR(20),
  NGHT VARCHAR(20),
  Remarks VARCHAR(40),
  PRIMARY KEY (AutoID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Master rosters: an employee's four weeks, one free text per day (W11 week 1 Monday ... W47 week 4
-- Sunday), with the code, name, designation and key copied from the employee found.
CREATE TABLE IF NOT EXISTS HR_MasterRoster (
  AutoID INT NOT NULL,
  EmpCode VARCHAR(20),
  EmpName VARCHAR(40),
  Desig VARCHAR(40),
  EmpAutoID VARCHAR(20),
  W11 VARCHAR(40),
  W12 VARCHAR(40),
  W13 VARCHAR(40),
  W14 VARCHAR(40),
  W15 VARCHAR(40),
  W16 VARCHAR(40),
  W17 VARCHAR(40),
  W21 VARCHAR(40),
  W22 VARCHAR(40),
  W23 VARCHAR(40),
  W24 VARCHAR(40),
  W25 VARCHAR(40),
  W26 VARCHAR(40),
  W27 VARCHAR(40),
  W31 VARCHAR(40),
  W32 VARCHAR(40),
  W33 VARCHAR(40),
  W34 VARCHAR(40),
  W35 VARCHAR(40),
  W36 VARCHAR(40),
  W37 VARCHAR(40),
  W41 VARCHAR(40),
  W42 VARCHAR(40),
  W43 VARCHAR(40),
  W44 VARCHAR(40),
  W45 VARCHAR(40),
  W46 VARCHAR(40),
  W47 VARCHAR(40),
  PRIMARY KEY (AutoID),
  KEY (EmpCode)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
