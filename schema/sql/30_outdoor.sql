-- Outdoor registration and vouchers.

-- Outdoor voucher lines: each line names its service and type by their text.
CREATE TABLE IF NOT EXISTS voucherdetail (
  Srvice VARCHAR(200),
  SrvType VARCHAR(100),
  Vocher_Mianid INT,
  LabNo INT,
  ReportBy VARCHAR(50),
  ReportDate DATETIME,
  ApprBy VARCHAR(50),
  ApprDate DATETIME,
  KEY (Srvice),
  KEY (LabNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Outdoor voucher headers: the ward and the referring doctor by their names.
CREATE TABLE IF NOT EXISTS vouchermaster (
  T_SrNo INT,
  Ward VARCHAR(100),
  T_RefDr VARCHAR(100),
  KEY (T_SrNo),
  KEY (Ward)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Registered patients. P_ID is numbered as the maximum plus one; the key makes a second
-- workstation's save of the same number fail instead of writing the patient twice.
CREATE TABLE IF NOT EXISTS Patient_Information (
  P_ID INT NOT NULL,
  P_RegID VARCHAR(50),
  P_Name VARCHAR(100),
  WSD VARCHAR(20),
  P_Sof VARCHAR(100),
  P_NID VARCHAR(50),
  P_Age INT,
  P_AgeCal VARCHAR(20),
  P_Sex VARCHAR(10),
  P_Adress VARCHAR(250),
  P_Phone VARCHAR(50),
  P_Area VARCHAR(100),
  P_RegDate DATETIME DEFAULT CURRENT_TIMESTAMP,
  Eby VARCHAR(50),
  PRIMARY KEY (P_ID),
  KEY (P_RegID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
