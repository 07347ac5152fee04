-- One archived accounts book (its own database beside the year databases). Codes are digit texts
-- whose leading zeros belong to them; amounts and balances are exact.
CREATE TABLE IF NOT EXISTS tblmaincode (
  MAINCODE varchar(10) NOT NULL,
  MAINCODEDESC varchar(100) DEFAULT NULL,
  PRIMARY KEY (MAINCODE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tblcontrolcode (
  MAINCODE varchar(10) NOT NULL,
  CONTROLCODE varchar(10) NOT NULL,
  CONTROLCODEDESC varchar(100) DEFAULT NULL,
  PRIMARY KEY (MAINCODE, CONTROLCODE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tblsubcode (
  MAINCODE varchar(10) NOT NULL,
  CONTROLCODE varchar(10) NOT NULL,
  SUBCODE varchar(10) NOT NULL,
  SUBCODEDESC varchar(100) DEFAULT NULL,
  OPDR decimal(16,2) DEFAULT 0,
  OPCR decimal(16,2) DEFAULT 0,
  CurBal decimal(16,2) NOT NULL DEFAULT 0,
  Stus int NOT NULL DEFAULT 1,
  MndES varchar(100) DEFAULT NULL,
  CntrlDesc varchar(100) DEFAULT NULL,
  PRIMARY KEY (MAINCODE, CONTROLCODE, SUBCODE),
  KEY idx_subcode_name (SUBCODEDESC)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tbltransaction (
  SrNo bigint NOT NULL AUTO_INCREMENT,
  MAINCODE varchar(10) NOT NULL,
  CTRLCODE varchar(10) NOT NULL,
  SUBCODE varchar(10) NOT NULL,
  VDATE datetime DEFAULT NULL,
  TYPE varchar(10) DEFAULT NULL,
  DOCNO int DEFAULT NULL,
  entno varchar(3) DEFAULT NULL,
  DOCDESC varchar(255) DEFAULT NULL,
  CHEQUENO varchar(30) DEFAULT NULL,
  DEBIT decimal(16,2) NOT NULL DEFAULT 0,
  CREDIT decimal(16,2) NOT NULL DEFAULT 0,
  Eby varchar(50) DEFAULT NULL,
  PRIMARY KEY (SrNo),
  KEY idx_transaction_account (MAINCODE, CTRLCODE, SUBCODE),
  KEY idx_transaction_type_date (TYPE, VDATE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tblentry (
  VTYPE varchar(10) NOT NULL,
  VDESC varchar(100) DEFAULT NULL,
  PRIMARY KEY (VTYPE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The ledger of one account while it is shown; no key: each ledger run empties it first.
CREATE TABLE IF NOT EXISTS LedgerMaster (
  AmntDb decimal(16,2) DEFAULT 0,
  AmntCrt decimal(16,2) DEFAULT 0,
  Nrtn varchar(255) DEFAULT NULL,
  Dtd varchar(19) DEFAULT NULL,
  DcNo varchar(40) DEFAULT NULL,
  SrNO bigint DEFAULT NULL,
  Status int DEFAULT 0,
  ClndCod varchar(40) DEFAULT NULL,
  ClnNAME varchar(100) DEFAULT NULL,
  Op decimal(16,2) DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
