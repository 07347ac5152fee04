-- The administration tools' tables.

-- Vouchers whose line discount shares disagree with the voucher discount, one row per voucher and
-- verification run (runs add their rows; nothing reads or empties them).
CREATE TABLE IF NOT EXISTS Temp_Disc (
  T_SrNo INT,
  Dif DOUBLE
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Suggestions and complaints addressed by one user to another; SubType 'Sug' or 'Comp', sTo and sFrm
-- login names, staus 'P' as written (nothing reads or changes it yet).
CREATE TABLE IF NOT EXISTS Sugg_Comp (
  SgID INT NOT NULL AUTO_INCREMENT,
  SubType VARCHAR(10),
  sTo VARCHAR(50),
  sFrm VARCHAR(50),
  Descr MEDIUMTEXT,
  staus VARCHAR(5),
  PRIMARY KEY (SgID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
