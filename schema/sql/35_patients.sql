-- Patient records and the doctor's desk.

-- One consultation of an outdoor token. DrChkID is numbered as the maximum plus one (1000 first); the
-- key makes the second of two desks saving the same number fail instead of writing two consultations
-- under one key. Eby is the consulting doctor's name, RepOpr the login that saved.
CREATE TABLE IF NOT EXISTS DrCheckOne (
  DrChkID INT NOT NULL,
  TokNo VARCHAR(30),
  PatID VARCHAR(50),
  Bp VARCHAR(50),
  Puls VARCHAR(50),
  Weit VARCHAR(50),
  NxtApp DATETIME,
  Histry TEXT,
  Diagnose TEXT,
  DisPer DOUBLE DEFAULT 0,
  Remrk TEXT,
  Eby VARCHAR(100),
  Edate DATETIME,
  RepOpr VARCHAR(50),
  PRIMARY KEY (DrChkID),
  KEY (TokNo),
  KEY (PatID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The prescribed lines of a consultation: tests (chkType 'Tests', SrvCode the service id), medicines
-- (chkType 'Med', SrvCode the store item code) and at most one free-text line (SrvCode 'Others', no
-- number). Tests and medicines are numbered separately from 1, so DT_ID, chkType and DT_SrNo tell a
-- line apart. PayStatus defaults to 'Pending': only the doctor's voucher sets it to 'Done' when it
-- bills the line.
CREATE TABLE IF NOT EXISTS drchecktests (
  DT_ID INT NOT NULL,
  DT_SrNo INT,
  SrvCode VARCHAR(50),
  DT_Srvice VARCHAR(250),
  DT_Rate DOUBLE,
  DT_Trail DOUBLE,
  DT_TrlDisc DOUBLE,
  DT_Amount DOUBLE,
  DT_DistoPat DOUBLE,
  DT_SrvType VARCHAR(100),
  Schdul VARCHAR(100),
  chkType VARCHAR(10),
  PayStatus VARCHAR(20) NOT NULL DEFAULT 'Pending',
  UNIQUE KEY (DT_ID, chkType, DT_SrNo),
  KEY (DT_Srvice)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- One referral of a token's patient to another doctor; only inserted.
CREATE TABLE IF NOT EXISTS refereddr (
  FrmDr VARCHAR(50),
  ToDr VARCHAR(100),
  ToDept VARCHAR(100),
  Comnts VARCHAR(250),
  TknNo VARCHAR(30),
  KEY (TknNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- What the consultation printouts read: each consultation with its patient and, when it has any, one
-- row per prescribed line (a consultation of vitals alone still gives its one row).
CREATE OR REPLACE VIEW v_drchkedrpt AS
SELECT c.DrChkID, c.TokNo, c.PatID, c.Bp, c.Puls, c.Weit, c.NxtApp, c.Histry, c.Diagnose, c.DisPer, c.Remrk,
       c.Eby, c.Edate, c.RepOpr,
       t.DT_SrNo, t.SrvCode, t.DT_Srvice, t.DT_Rate, t.DT_Amount, t.DT_SrvType, t.Schdul, t.chkType,
       p.P_Name, p.WSD, p.P_Sof, p.P_Age, p.P_AgeCal, p.P_Sex, p.P_Phone, p.P_Adress
FROM DrCheckOne c
LEFT JOIN drchecktests t ON t.DT_ID = c.DrChkID
LEFT JOIN Patient_Information p ON p.P_RegID = c.PatID;

-- The earlier bio-data of a patient: the patient row as it was before each correction, with the login
-- and the server time of the correction. Read by nobody; HistID only tells the rows apart.
CREATE TABLE IF NOT EXISTS patient_information_updated (
  HistID INT NOT NULL AUTO_INCREMENT,
  P_ID INT,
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
  P_RegDate DATETIME,
  Eby VARCHAR(50),
  Dsable INT,
  Mobile VARCHAR(50),
  PRemarks VARCHAR(250),
  UpdatedBy VARCHAR(50),
  UpdOn DATETIME,
  PRIMARY KEY (HistID),
  KEY (P_ID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
