-- Indoor admission, nursing and billing.

-- Admission summary sheets: the patient (P_ID) and the ward by its name. The voucher counter tells
-- an admitted patient by any row of his.
CREATE TABLE IF NOT EXISTS patient_smryshet (
  SrNo INT NOT NULL AUTO_INCREMENT,
  PatientID INT,
  adWard VARCHAR(100),
  PRIMARY KEY (SrNo),
  KEY (PatientID),
  KEY (adWard)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Advance receipts of admitted patients: the patient (P_ID) and the name on the receipt, which the
-- bio-data correction rewrites on every receipt of the patient.
CREATE TABLE IF NOT EXISTS patient_adv (
  SrNo INT NOT NULL AUTO_INCREMENT,
  HisNo INT,
  FRM VARCHAR(200),
  PRIMARY KEY (SrNo),
  KEY (HisNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
