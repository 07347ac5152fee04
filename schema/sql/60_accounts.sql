-- Accounts chart.

-- Sub accounts (parties, banks, services) under a main and a control code, per venue's books. SrNo,
-- the account's serial, stays the first column: a look-up takes the first column of a row by position.
CREATE TABLE IF NOT EXISTS ac_subcodes_party (
  SrNo INT NOT NULL,
  Mainid VARCHAR(10),
  CntID VARCHAR(10),
  SubID VARCHAR(10),
  SubDes VARCHAR(200),
  Vnu VARCHAR(100),
  Dsable INT NOT NULL DEFAULT 0,
  FriendlyName VARCHAR(200),
  IsService INT(1),
  PRIMARY KEY (SrNo),
  KEY (Mainid, CntID, SubID),
  KEY (SubDes)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
