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
