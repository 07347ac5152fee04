-- Surgical and general stores.

-- Items of the stores; the laboratory's stock items are listed by ItemName, keyed by the first column.
CREATE TABLE IF NOT EXISTS items (
  itmID INT NOT NULL AUTO_INCREMENT,
  ItemName VARCHAR(200),
  Dsable INT DEFAULT 0,
  PRIMARY KEY (itmID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Parties of the stores; departments and wards are the rows of type 'Dept', named by CName in the
-- documents. SrNo is numbered over every type and venue; unique so two saves cannot share one.
CREATE TABLE IF NOT EXISTS str_clients (
  SrNo INT NOT NULL,
  CName VARCHAR(100),
  Ph VARCHAR(50),
  ClntType VARCHAR(20),
  EntryBy VARCHAR(50),
  STRType VARCHAR(50),
  Dsable INT NOT NULL DEFAULT 0,
  PRIMARY KEY (SrNo),
  KEY (CName)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Store transaction headers: the department and the party by their names.
CREATE TABLE IF NOT EXISTS STR_Transcations (
  ForDept VARCHAR(100),
  Supplier VARCHAR(100),
  KEY (ForDept),
  KEY (Supplier)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
