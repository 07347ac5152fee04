-- Outdoor registration and vouchers.

-- Outdoor voucher lines: each line names its service and type by their text; its state is its
-- voucher's (no status column here, so the voucher print may select the header's columns bare).
-- A line is (Vocher_Mianid, SrNo); the writers number the lines, the key refuses a second line of one
-- number. Amounts are DOUBLE: they keep what the form computed, like the service rates they come from.
CREATE TABLE IF NOT EXISTS voucherdetail (
  Vocher_Mianid INT,
  SrNo INT,
  SrvType VARCHAR(100),
  Srvice VARCHAR(200),
  Rate DOUBLE,
  Trail DOUBLE,
  TrlDisc DOUBLE,
  Disc DOUBLE,
  Amount DOUBLE,
  DrComs DOUBLE,
  MnVcDisc DOUBLE,
  MedcID INT,
  SoftStatus VARCHAR(50),
  PM VARCHAR(10),
  LabNo INT,
  SampleDone SMALLINT,
  SampleDate DATETIME,
  SampleBy VARCHAR(50),
  Required VARCHAR(150),
  SampleStatus VARCHAR(20),
  ReportBy VARCHAR(50),
  ReportDate DATETIME,
  ApprBy VARCHAR(50),
  ApprDate DATETIME,
  PrintedBy VARCHAR(50),
  PrintedDate DATETIME,
  UNIQUE KEY (Vocher_Mianid, SrNo),
  KEY (Srvice),
  KEY (LabNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Outdoor voucher headers, one per voucher of every outdoor counter; the ward, the doctor and the
-- other masters by their names. T_SrNo, the serial, is numbered as the maximum plus one: the unique
-- key makes the second of two workstations saving the same serial fail instead of doubling it.
-- T_No is the database's own row number. The writers leave T_No, T_Date, VcStatus, DrChked,
-- CACancel, DaCancl and RNF to the defaults below, which the readers rely on:
--   T_Date the server's time of the insert, VcStatus 'Posted', DrChked 0, CACancel and DaCancl '-'
--   (never NULL: the cancellation lists compare them), RNF '-' (neither NULL nor 'RNF', so the
--   scroll's RNF <> 'RNF' finds every ordinary voucher).
-- Location, VcType and the laboratory block columns have no default, as the column upgrade adds
-- them on older databases (readers take a NULL as 'Tavk', 'Hospital' and 0).
-- The columns the voucher print selects without a table name (T_No, VcStatus, Comnts, DrChked,
-- CanlRsn, NumtoText, the CA*/DA* marks) exist in no other table of its join.
CREATE TABLE IF NOT EXISTS vouchermaster (
  T_No INT NOT NULL AUTO_INCREMENT,
  T_SrNo INT,
  T_TokenID VARCHAR(30),
  T_PRegNo VARCHAR(50),
  T_Mo VARCHAR(100),
  T_RefDr VARCHAR(100),
  T_Service VARCHAR(200),
  T_Disease VARCHAR(100),
  T_PCondition VARCHAR(20),
  T_Corp VARCHAR(100),
  TtlAmount DOUBLE,
  VcDis DOUBLE,
  GrandTtl DOUBLE,
  T_Cash DOUBLE,
  T_Cred DOUBLE,
  T_Eby VARCHAR(50),
  Dr_Coms DOUBLE,
  GrPrDis DOUBLE,
  NumtoText VARCHAR(500),
  Ward VARCHAR(100),
  Discounted VARCHAR(5),
  Location VARCHAR(100),
  VcType VARCHAR(100),
  T_TokenIDRFND VARCHAR(50),
  T_Date DATETIME DEFAULT CURRENT_TIMESTAMP,
  VcStatus VARCHAR(20) NOT NULL DEFAULT 'Posted',
  DrChked SMALLINT NOT NULL DEFAULT 0,
  DrChkdID INT,
  Comnts VARCHAR(200),
  CanlRsn VARCHAR(250),
  CACancel VARCHAR(20) NOT NULL DEFAULT '-',
  CAReason VARCHAR(250),
  CACancelCatg VARCHAR(100),
  CaCDate DATETIME,
  DaCancl VARCHAR(20) NOT NULL DEFAULT '-',
  DARMRK VARCHAR(250),
  DADate DATETIME,
  RNF VARCHAR(10) NOT NULL DEFAULT '-',
  MSCDesc VARCHAR(250),
  Camp VARCHAR(50),
  DsableLab INT(1),
  DsableLabBy VARCHAR(100),
  DsableLabEdate DATETIME,
  PRIMARY KEY (T_No),
  UNIQUE KEY (T_SrNo),
  KEY (T_TokenID),
  KEY (T_PRegNo),
  KEY (T_TokenIDRFND),
  KEY (Ward),
  KEY (T_Date)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Registered patients. P_ID is numbered as the maximum plus one; the key makes a second
-- workstation's save of the same number fail instead of writing the patient twice. P_RegDate is never
-- written: the server's time of the insert. Mobile and PRemarks stay NULL until a bio-data
-- correction; AccountID is 0 until the indoor billing opens the patient's advance account.
-- P_Age is a number as typed (an age of "1." or ".5" keeps its value).
CREATE TABLE IF NOT EXISTS Patient_Information (
  P_ID INT NOT NULL,
  P_RegID VARCHAR(50),
  P_Name VARCHAR(100),
  WSD VARCHAR(20),
  P_Sof VARCHAR(100),
  P_NID VARCHAR(50),
  P_Age DOUBLE,
  P_AgeCal VARCHAR(20),
  P_Sex VARCHAR(10),
  P_Adress VARCHAR(250),
  P_Phone VARCHAR(50),
  P_Area VARCHAR(100),
  P_Coments VARCHAR(250),
  P_RegDate DATETIME DEFAULT CURRENT_TIMESTAMP,
  Eby VARCHAR(50),
  Dsable INT NOT NULL DEFAULT 0,
  Mobile VARCHAR(50) DEFAULT NULL,
  PRemarks VARCHAR(250) DEFAULT NULL,
  dob DATETIME,
  AccountID INT DEFAULT 0,
  PRIMARY KEY (P_ID),
  KEY (P_RegID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The hand-written sale vouchers of the venues, copied in batch by batch: one row per voucher, the
-- batch number SrNO (the largest plus one) and the line sr within it. The key refuses a second batch
-- saved under the same number at the same moment.
CREATE TABLE IF NOT EXISTS sale (
  SrNO INT NOT NULL,
  Venu VARCHAR(100),
  VNo BIGINT,
  Dtd DATETIME,
  Detl VARCHAR(250),
  Grs DOUBLE,
  Dis DOUBLE,
  NtAmnt DOUBLE,
  sr INT NOT NULL,
  Eby VARCHAR(50),
  Edate DATETIME,
  Nrtn VARCHAR(250),
  NtTtl DOUBLE,
  OrgRate DOUBLE,
  UNIQUE KEY (SrNO, sr),
  KEY (Dtd)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The vouchers as the doctor-wise voucher report reads them: one row per voucher with its patient's
-- name (none when the patient row is missing) and its doctor's department (the first doctor of that
-- name, as the voucher print takes him).
CREATE OR REPLACE VIEW v_vouchers AS
SELECT M.T_No, M.T_SrNo, M.T_TokenID, M.T_PRegNo, P.P_Name, M.T_Date, M.T_RefDr,
  (SELECT D.Dr_Dept FROM b_doctors D WHERE D.Dr_Name = M.T_RefDr ORDER BY D.Dr_Id LIMIT 1) AS Dr_Dept,
  M.T_Service, M.T_Corp, M.TtlAmount, M.VcDis, M.GrPrDis, M.GrandTtl, M.T_Cash, M.T_Cred, M.T_Eby,
  M.VcStatus, M.RNF, M.Location, M.VcType
FROM vouchermaster M LEFT JOIN Patient_Information P ON P.P_RegID = M.T_PRegNo;
