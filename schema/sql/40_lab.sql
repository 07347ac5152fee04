-- Laboratory definitions, samples and results.

-- Printed lines (parameters) of a test, named by the test's service name.
CREATE TABLE IF NOT EXISTS lab_Parameters (
  TestID INT NOT NULL,
  PARTICULARS VARCHAR(500),
  SericeID INT,
  Service VARCHAR(200),
  Eby VARCHAR(50),
  PRIMARY KEY (TestID),
  KEY (Service)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Reference ranges of a test.
CREATE TABLE IF NOT EXISTS lab_parameters_ref (
  Test VARCHAR(200),
  KEY (Test)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Values of the laboratory attribute lists, by category.
CREATE TABLE IF NOT EXISTS Lab_TestSpec (
  ItemID INT NOT NULL,
  ItemType VARCHAR(150),
  Catgory VARCHAR(50),
  Dsable SMALLINT DEFAULT 0,
  EmergencySlip SMALLINT DEFAULT 0,
  Eby VARCHAR(50),
  Edate DATETIME,
  PRIMARY KEY (ItemID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Test groups and sub groups, filled outside the program.
CREATE TABLE IF NOT EXISTS lab_grptst (
  GrpID INT NOT NULL AUTO_INCREMENT,
  GroupType VARCHAR(50),
  ItemType VARCHAR(100),
  PRIMARY KEY (GrpID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Sampled tests: the test by its service name, the ward by its name.
CREATE TABLE IF NOT EXISTS LAB_SAMPLES (
  Testd VARCHAR(200),
  sWard VARCHAR(100),
  KEY (Testd),
  KEY (sWard)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Result lines of a laboratory report; the service name is kept three times.
CREATE TABLE IF NOT EXISTS Lab_ReportDetail (
  Test VARCHAR(200),
  ServceName VARCHAR(200),
  Service VARCHAR(200),
  KEY (Test),
  KEY (ServceName),
  KEY (Service)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
