-- College admissions: the applications keyed in from the printed forms and their qualifications.

-- One row per saved version of an application. SrNo is the highest plus one (0 first), unique so that
-- two desks saving at once never share a serial. A correction excludes the old row (IncList 0, with
-- reason, user and time) and saves a new one; the save never writes IncList, so a new row is included
-- by the default. The marks columns are copied in from the qualifications by the merit list.
CREATE TABLE IF NOT EXISTS Clg_Applications (
  SrNo INT NOT NULL,
  FrmNo BIGINT,
  Program VARCHAR(50),
  Candidate VARCHAR(200),
  SO VARCHAR(10),
  NameSo VARCHAR(200),
  DOB DATE,
  PrcAge VARCHAR(40),
  NIC VARCHAR(50),
  Domicile VARCHAR(100),
  PTCL VARCHAR(50),
  Mobile VARCHAR(50),
  Fax VARCHAR(50),
  EMail VARCHAR(150),
  Present VARCHAR(500),
  Permanent VARCHAR(500),
  Hobby1 VARCHAR(200),
  Hobby2 VARCHAR(200),
  Hobby3 VARCHAR(200),
  FullName VARCHAR(200),
  Dae1 DATE,
  FullNameAp VARCHAR(200),
  ParentGurdName VARCHAR(200),
  FrnType VARCHAR(20),
  `Date` DATE,
  Eby VARCHAR(50),
  FSC DOUBLE,
  MCAT DOUBLE,
  IncList INT DEFAULT 1,
  Rson VARCHAR(500),
  UpdBy VARCHAR(50),
  UpdDate DATETIME,
  FSCOLVEL VARCHAR(50),
  FSCMARKS DOUBLE,
  MCATMARKS DOUBLE,
  MatricOlevel DOUBLE,
  MatricTtlMarks DOUBLE,
  SATIIOBTN DOUBLE,
  SATIITotal DOUBLE,
  UNIQUE KEY ux_clg_applications_srno (SrNo),
  KEY ix_clg_applications_frmno (FrmNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The qualifications of an application, lines 1..n under its serial (FormID).
CREATE TABLE IF NOT EXISTS clg_applicationsqual (
  SrNo INT NOT NULL,
  FormID INT NOT NULL,
  Qual VARCHAR(50),
  RollNo VARCHAR(100),
  RegNo VARCHAR(100),
  `Year` INT,
  Inst VARCHAR(300),
  Ttl DOUBLE,
  Obtain DOUBLE,
  PrAge DOUBLE,
  UNIQUE KEY ux_clg_applicationsqual (FormID, SrNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Fee challans: one header per challan, CiD the highest plus one (0 first), unique so that two desks
-- saving at once never share a number; its fee lines 1..n under MainNo.
CREATE TABLE IF NOT EXISTS Clg_ChlMst (
  CiD INT NOT NULL,
  BA VARCHAR(200),
  sTNm VARCHAR(200),
  Crs VARCHAR(50),
  YR VARCHAR(20),
  RNO VARCHAR(50),
  Sssn VARCHAR(50),
  dUEdT DATETIME,
  Eby VARCHAR(50),
  edate DATETIME,
  TtlAmnt DOUBLE,
  AmntWrd VARCHAR(500),
  UNIQUE KEY ux_clg_chlmst_cid (CiD)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS Clg_ChlDet (
  MainNo INT NOT NULL,
  SrNo INT NOT NULL,
  Vnu VARCHAR(20),
  Descr VARCHAR(100),
  amnt DOUBLE,
  UNIQUE KEY ux_clg_chldet (MainNo, SrNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The printed batches of application forms. SrNo the highest plus one (0 first), unique. Dflt 1 marks
-- the default series, whose programmes and sessions the sale and the receiving offer; the program never
-- writes it, so a new series is not a default one.
CREATE TABLE IF NOT EXISTS clg_frmseries (
  SrNo INT NOT NULL,
  Frm BIGINT,
  FTo BIGINT,
  Sson VARCHAR(50),
  Prog VARCHAR(50),
  Eby VARCHAR(50),
  Dflt INT DEFAULT 0,
  UNIQUE KEY ux_clg_frmseries_srno (SrNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Prospectuses sold (SR 'S', the default) and filled application forms received back (SR 'R'). The
-- receipt number runs per kind and sale point; the key keeps one receipt per number there. Edate is the
-- time of the insert.
CREATE TABLE IF NOT EXISTS Clg_ProspSale (
  SrNo INT NOT NULL,
  FrmNo BIGINT,
  Nam VARCHAR(200),
  Prgram VARCHAR(50),
  Vnu VARCHAR(100),
  Amnt DOUBLE,
  Eby VARCHAR(50),
  pTP VARCHAR(20),
  SR CHAR(1) DEFAULT 'S',
  Phone VARCHAR(50),
  Source VARCHAR(100),
  Mode VARCHAR(20),
  chqn VARCHAR(100),
  Due DOUBLE,
  Bal DOUBLE,
  Edate DATETIME DEFAULT CURRENT_TIMESTAMP,
  UNIQUE KEY ux_clg_prospsale (SR, Vnu, SrNo),
  KEY ix_clg_prospsale_edate (Edate),
  KEY ix_clg_prospsale_frmno (FrmNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
