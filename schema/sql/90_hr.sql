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
