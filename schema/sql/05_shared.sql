-- Logs the shared procedures of the core write for every area.

-- Print log of numbered documents. SrID is numbered as the maximum plus one; the key makes a second
-- workstation's log row with the same number fail (and its save roll back) instead of doubling it.
CREATE TABLE IF NOT EXISTS Printing (
  SrID INT NOT NULL,
  Typ VARCHAR(50),
  Operaton VARCHAR(20),
  Disc VARCHAR(250),
  Login VARCHAR(50),
  Dat DATETIME,
  TypNo BIGINT,
  PRIMARY KEY (SrID),
  KEY (TypNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- One row per printed laboratory report; nothing reads it back.
CREATE TABLE IF NOT EXISTS Lab_Printing (
  ReportID BIGINT,
  LabNo BIGINT,
  PatID BIGINT,
  BillNo BIGINT,
  PatInfo VARCHAR(500),
  Service VARCHAR(250),
  Eby VARCHAR(50),
  Edate DATETIME,
  Operation VARCHAR(20),
  KEY (ReportID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
