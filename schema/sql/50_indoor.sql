-- Indoor admission, nursing and billing.

-- Admission summary sheets: the ward by its name.
CREATE TABLE IF NOT EXISTS patient_smryshet (
  adWard VARCHAR(100),
  KEY (adWard)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
