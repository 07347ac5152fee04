-- Accounts chart.

-- Named pick lists, one row per entry, the list told by Vtp: 'Transfer' (store transfer categories),
-- 'vnu' (venues), 'Program' and 'Seson' (college courses and sessions), 'ChallanPay' (fee heads, with
-- their Rate and their Cata, 'Hostel' or 'College'). atid is the maximum over the whole table plus one,
-- 0 first; a row added without Dsable is listed.
CREATE TABLE IF NOT EXISTS ac_vouchertypes (
  atid INT NOT NULL,
  VDESC VARCHAR(40),
  Vtp VARCHAR(20),
  Dsable INT NOT NULL DEFAULT 0,
  Rate DOUBLE,
  Cata VARCHAR(20),
  VTYPE VARCHAR(10),
  PRIMARY KEY (atid),
  KEY (Vtp, Dsable)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Sub accounts (parties, banks, services, patients' advances) under a main and a control code, per
-- venue's books: codes of two, two and four digits. SrNo, the account's serial, stays the first
-- column and within 16 bits: a look-up takes the first column of a row by position as a 16-bit
-- integer. One code names one account of a venue's books, so two workstations opening accounts at
-- once cannot both take it.
CREATE TABLE IF NOT EXISTS ac_subcodes_party (
  SrNo SMALLINT NOT NULL,
  Mainid VARCHAR(2),
  CntID VARCHAR(2),
  SubID VARCHAR(4),
  SubDes VARCHAR(200),
  Dsable INT NOT NULL DEFAULT 0,
  Vnu VARCHAR(100),
  FriendlyName VARCHAR(200),
  IsService INT(1),
  PRIMARY KEY (SrNo),
  UNIQUE KEY (Mainid, CntID, SubID, Vnu),
  KEY (SubDes)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
